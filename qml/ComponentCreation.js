.pragma library

var component
var object

function createObject(item, path) {
    component = Qt.createComponent(path)
    object = component.createObject(item)
    if (object === null) {
        console.log("componentCreation: error creating " + path + " object")
        return
    }
    return object
}
