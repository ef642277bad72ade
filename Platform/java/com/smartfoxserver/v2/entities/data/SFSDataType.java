package com.smartfoxserver.v2.entities.data;

/** The SmartFox value types, numbered as on the wire. */
public enum SFSDataType {
    NULL(0),
    BOOL(1),
    BYTE(2),
    SHORT(3),
    INT(4),
    LONG(5),
    FLOAT(6),
    DOUBLE(7),
    UTF_STRING(8),
    BOOL_ARRAY(9),
    BYTE_ARRAY(10),
    SHORT_ARRAY(11),
    INT_ARRAY(12),
    LONG_ARRAY(13),
    FLOAT_ARRAY(14),
    DOUBLE_ARRAY(15),
    UTF_STRING_ARRAY(16),
    SFS_ARRAY(17),
    SFS_OBJECT(18);

    private final int typeID;

    SFSDataType(int typeID) {
        this.typeID = typeID;
    }

    public int getTypeID() {
        return typeID;
    }

    /** The type with that number; an unknown number is refused. */
    public static SFSDataType fromTypeId(int typeID) {
        for (SFSDataType type : values()) {
            if (type.typeID == typeID) {
                return type;
            }
        }
        throw new IllegalArgumentException("unknown SFSDataType " + typeID);
    }
}
