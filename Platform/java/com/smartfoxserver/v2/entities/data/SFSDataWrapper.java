package com.smartfoxserver.v2.entities.data;

/** One typed value inside an SFSObject or SFSArray. */
public class SFSDataWrapper {
    private final SFSDataType typeId;
    private final Object object;

    public SFSDataWrapper(SFSDataType typeId, Object object) {
        this.typeId = typeId;
        this.object = object;
    }

    public SFSDataType getTypeId() {
        return typeId;
    }

    public Object getObject() {
        return object;
    }

    /**
     * A readable form that keeps the type, so a test can tell an int from a long:
     * "INT 5", "UTF_STRING \"x\"", "BYTE_ARRAY [1,2]", "SFS_OBJECT {...}".
     */
    @Override
    public String toString() {
        return typeId.name() + " " + describe(object);
    }

    static String describe(Object object) {
        if (object == null) {
            return "null";
        }
        if (object instanceof String) {
            return "\"" + object + "\"";
        }
        if (object instanceof byte[]) {
            StringBuilder text = new StringBuilder("[");
            byte[] bytes = (byte[]) object;
            for (int i = 0; i < bytes.length; ++i) {
                if (i > 0) {
                    text.append(',');
                }
                text.append(bytes[i] & 0xFF);
            }
            return text.append(']').toString();
        }
        return object.toString();
    }
}
