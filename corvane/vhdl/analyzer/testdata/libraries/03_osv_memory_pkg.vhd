-- library osv
-- MemoryGenericPkg: a sparse memory as a generic package of generic word type and functions, and its instance
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;
use work.TextUtilPkg.all;
use std.textio.all;

package MemoryGenericPkg is
  generic (
    type MemoryBaseType;
    function SizeMemoryBaseType (Size : integer) return integer;
    function ToMemoryBaseType (A : std_logic_vector; Size : integer) return MemoryBaseType;
    function FromMemoryBaseType (A : MemoryBaseType; Size : integer) return std_logic_vector;
    function InitMemoryBaseType (Size : integer) return MemoryBaseType
  );
  type MemoryIdType is record
    ID : integer;
  end record MemoryIdType;
  type MemoryIdArrayType is array (integer range <>) of MemoryIdType;

  type MemoryPType is protected
    impure function NewID (Name : string; AddrWidth, DataWidth : integer;
                           ParentID : AlertLogIDType := OSVVM_ALERTLOG_ID) return MemoryIdType;
    procedure MemWrite (ID : MemoryIdType; Addr, Data : std_logic_vector);
    procedure MemBWrite (ID : MemoryIdType; Addr : std_logic_vector; VectorOfWords : std_logic_vector);
    impure function MemRead (ID : MemoryIdType; Addr : std_logic_vector) return std_logic_vector;
    procedure MemRead (ID : MemoryIdType; Addr : std_logic_vector; variable Data : out std_logic_vector);
    procedure MemErase (ID : MemoryIdType);
    impure function GetAddrWidth (ID : MemoryIdType) return integer;
    impure function GetDataWidth (ID : MemoryIdType) return integer;
    procedure Deallocate (ID : MemoryIdType);
  end protected MemoryPType;
end package MemoryGenericPkg;

package body MemoryGenericPkg is
  constant BLOCK_WIDTH : integer := 2;

  type MemoryPType is protected body
    type MemBlockType is array (integer range <>) of MemoryBaseType;
    type MemBlockPtrType is access MemBlockType;
    type MemArrayType is array (integer range <>) of MemBlockPtrType;
    type MemArrayPtrType is access MemArrayType;

    type MemStructType is record
      MemArrayPtr : MemArrayPtrType;
      AddrWidth : integer;
      DataWidth : natural;
      BlockWidth : natural;
      MemoryBaseTypeWidth : natural;
      AlertLogID : AlertLogIDType;
      Name : line;
    end record MemStructType;
    type ItemArrayType is array (integer range <>) of MemStructType;
    type ItemArrayPtrType is access ItemArrayType;

    variable Template : ItemArrayType(1 to 1) := (1 => (null, -1, 1, 0, 0, OSVVM_ALERTLOG_ID, null));
    variable MemStructPtr : ItemArrayPtrType := new ItemArrayType'(Template);
    variable NumItems : integer := 0;

    procedure GrowNumberItems (NewNumItems : integer) is
      variable oldMemStructPtr : ItemArrayPtrType;
    begin
      if NewNumItems > MemStructPtr'length then
        oldMemStructPtr := MemStructPtr;
        MemStructPtr := new ItemArrayType(1 to NewNumItems * 2);
        MemStructPtr(1 to NumItems) := oldMemStructPtr(1 to NumItems);
        deallocate(oldMemStructPtr);
      end if;
    end procedure;

    impure function NewID (Name : string; AddrWidth, DataWidth : integer;
                           ParentID : AlertLogIDType := OSVVM_ALERTLOG_ID) return MemoryIdType is
      constant BlockWidth : integer := minimum(BLOCK_WIDTH, AddrWidth);
    begin
      NumItems := NumItems + 1;
      GrowNumberItems(NumItems);
      MemStructPtr(NumItems).AddrWidth := AddrWidth;
      MemStructPtr(NumItems).DataWidth := DataWidth;
      MemStructPtr(NumItems).BlockWidth := BlockWidth;
      MemStructPtr(NumItems).MemoryBaseTypeWidth := SizeMemoryBaseType(DataWidth);
      MemStructPtr(NumItems).MemArrayPtr := new MemArrayType(0 to 2 ** (AddrWidth - BlockWidth) - 1);
      MemStructPtr(NumItems).AlertLogID := GetAlertLogID(Name, ParentID);
      MemStructPtr(NumItems).Name := new string'(Name);
      return (ID => NumItems);
    end function;

    procedure MemWrite (ID : MemoryIdType; Addr, Data : std_logic_vector) is
      variable BlockAddr, WordAddr : integer;
      alias aAddr : std_logic_vector(Addr'length - 1 downto 0) is Addr;
    begin
      if Addr'length /= MemStructPtr(ID.ID).AddrWidth then
        Alert(MemStructPtr(ID.ID).AlertLogID, "MemWrite: address width " & to_string(Addr'length) & " /= " & to_string(MemStructPtr(ID.ID).AddrWidth));
        return;
      end if;
      if is_x(Addr) then
        Alert(MemStructPtr(ID.ID).AlertLogID, "MemWrite: address has X");
        return;
      end if;
      BlockAddr := to_integer(unsigned(aAddr(aAddr'left downto MemStructPtr(ID.ID).BlockWidth)));
      WordAddr := to_integer(unsigned(aAddr(MemStructPtr(ID.ID).BlockWidth - 1 downto 0)));
      if MemStructPtr(ID.ID).MemArrayPtr(BlockAddr) = null then
        MemStructPtr(ID.ID).MemArrayPtr(BlockAddr) := new MemBlockType(0 to 2 ** MemStructPtr(ID.ID).BlockWidth - 1);
        for i in MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)'range loop
          MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)(i) := InitMemoryBaseType(MemStructPtr(ID.ID).DataWidth);
        end loop;
      end if;
      MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)(WordAddr) := ToMemoryBaseType(Data, MemStructPtr(ID.ID).DataWidth);
    end procedure;

    procedure MemBWrite (ID : MemoryIdType; Addr : std_logic_vector; VectorOfWords : std_logic_vector) is
      constant DataWidth : integer := MemStructPtr(ID.ID).DataWidth;
      constant NumWords : integer := VectorOfWords'length / DataWidth;
      alias aVector : std_logic_vector(VectorOfWords'length - 1 downto 0) is VectorOfWords;
      variable A : unsigned(Addr'range) := unsigned(Addr);
    begin
      for i in 0 to NumWords - 1 loop
        MemWrite(ID, std_logic_vector(A), aVector((i + 1) * DataWidth - 1 downto i * DataWidth));
        A := A + 1;
      end loop;
    end procedure;

    impure function MemRead (ID : MemoryIdType; Addr : std_logic_vector) return std_logic_vector is
      alias aAddr : std_logic_vector(Addr'length - 1 downto 0) is Addr;
      variable BlockAddr, WordAddr : integer;
      constant Undefined : std_logic_vector(MemStructPtr(ID.ID).DataWidth - 1 downto 0) := (others => 'U');
    begin
      if is_x(Addr) then
        return (MemStructPtr(ID.ID).DataWidth - 1 downto 0 => 'X');
      end if;
      BlockAddr := to_integer(unsigned(aAddr(aAddr'left downto MemStructPtr(ID.ID).BlockWidth)));
      WordAddr := to_integer(unsigned(aAddr(MemStructPtr(ID.ID).BlockWidth - 1 downto 0)));
      if MemStructPtr(ID.ID).MemArrayPtr(BlockAddr) = null then
        return Undefined;
      end if;
      return FromMemoryBaseType(MemStructPtr(ID.ID).MemArrayPtr(BlockAddr)(WordAddr), MemStructPtr(ID.ID).DataWidth);
    end function;

    procedure MemRead (ID : MemoryIdType; Addr : std_logic_vector; variable Data : out std_logic_vector) is
    begin
      Data := MemRead(ID, Addr);
    end procedure;

    procedure MemErase (ID : MemoryIdType) is
    begin
      for i in MemStructPtr(ID.ID).MemArrayPtr'range loop
        deallocate(MemStructPtr(ID.ID).MemArrayPtr(i));
      end loop;
    end procedure;

    impure function GetAddrWidth (ID : MemoryIdType) return integer is
    begin
      return MemStructPtr(ID.ID).AddrWidth;
    end function;

    impure function GetDataWidth (ID : MemoryIdType) return integer is
    begin
      return MemStructPtr(ID.ID).DataWidth;
    end function;

    procedure Deallocate (ID : MemoryIdType) is
    begin
      MemErase(ID);
      deallocate(MemStructPtr(ID.ID).MemArrayPtr);
      deallocate(MemStructPtr(ID.ID).Name);
    end procedure;
  end protected body MemoryPType;
end package body MemoryGenericPkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package MemorySupportPkg is
  subtype MemoryBaseType is integer_vector(1 downto 0);
  function SizeMemoryBaseType (Size : integer) return integer;
  function ToMemoryBaseType (A : std_logic_vector; Size : integer) return integer_vector;
  function FromMemoryBaseType (A : integer_vector; Size : integer) return std_logic_vector;
  function InitMemoryBaseType (Size : integer) return integer_vector;
end package MemorySupportPkg;

package body MemorySupportPkg is
  function SizeMemoryBaseType (Size : integer) return integer is
  begin
    return MemoryBaseType'length;
  end function;

  function ToMemoryBaseType (A : std_logic_vector; Size : integer) return integer_vector is
    constant Words : integer := SizeMemoryBaseType(Size);
    variable Padded : std_logic_vector(Words * 30 - 1 downto 0) := (others => '0');
    variable Result : integer_vector(Words - 1 downto 0);
  begin
    if is_x(A) then
      return (Words - 1 downto 0 => -1);
    end if;
    Padded(A'length - 1 downto 0) := A;
    for i in Result'range loop
      Result(i) := to_integer(unsigned(Padded(i * 30 + 29 downto i * 30)));
    end loop;
    return Result;
  end function;

  function FromMemoryBaseType (A : integer_vector; Size : integer) return std_logic_vector is
    alias aA : integer_vector(A'length - 1 downto 0) is A;
    variable Padded : std_logic_vector(A'length * 30 - 1 downto 0);
  begin
    for i in aA'range loop
      if aA(i) < 0 then
        Padded(i * 30 + 29 downto i * 30) := (others => 'X');
      else
        Padded(i * 30 + 29 downto i * 30) := std_logic_vector(to_unsigned(aA(i), 30));
      end if;
    end loop;
    return Padded(Size - 1 downto 0);
  end function;

  function InitMemoryBaseType (Size : integer) return integer_vector is
  begin
    return (SizeMemoryBaseType(Size) - 1 downto 0 => -1);
  end function;
end package body MemorySupportPkg;

use work.MemorySupportPkg.all;
package MemoryPkg is new work.MemoryGenericPkg
  generic map (
    MemoryBaseType => MemoryBaseType,
    SizeMemoryBaseType => SizeMemoryBaseType,
    ToMemoryBaseType => ToMemoryBaseType,
    FromMemoryBaseType => FromMemoryBaseType,
    InitMemoryBaseType => InitMemoryBaseType
  );
