-- library osv
-- ScoreboardGenericPkg: generic expected and actual types with match and to_string functions, two instances
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.AlertLogPkg.all;
use work.TextUtilPkg.all;

package ScoreboardGenericPkg is
  generic (
    type ExpectedType;
    type ActualType;
    function Match (Actual : ActualType; Expected : ExpectedType) return boolean;
    function expected_to_string (A : ExpectedType) return string;
    function actual_to_string (A : ActualType) return string
  );

  type ScoreboardIdType is record
    Id : integer;
  end record ScoreboardIdType;
  type ScoreboardIdArrayType is array (integer range <>) of ScoreboardIdType;
  type ScoreboardIdMatrixType is array (integer range <>, integer range <>) of ScoreboardIdType;

  type ScoreboardPType is protected
    impure function NewID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdType;
    impure function NewID (Name : string; X : integer_vector; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdArrayType;
    procedure Push (ID : ScoreboardIdType; Item : ExpectedType);
    procedure Push (ID : ScoreboardIdType; Tag : string; Item : ExpectedType);
    procedure Check (ID : ScoreboardIdType; ActualData : ActualType);
    procedure Check (ID : ScoreboardIdType; Tag : string; ActualData : ActualType);
    impure function Check (ID : ScoreboardIdType; ActualData : ActualType) return boolean;
    impure function Pop (ID : ScoreboardIdType) return ExpectedType;
    impure function Peek (ID : ScoreboardIdType) return ExpectedType;
    impure function Empty (ID : ScoreboardIdType) return boolean;
    impure function GetFifoCount (ID : ScoreboardIdType) return integer;
    impure function GetErrorCount (ID : ScoreboardIdType) return integer;
    impure function GetCheckCount (ID : ScoreboardIdType) return integer;
    impure function GetName (ID : ScoreboardIdType) return string;
  end protected ScoreboardPType;
end package ScoreboardGenericPkg;

package body ScoreboardGenericPkg is
  type ScoreboardPType is protected body
    type ExpectedPointerType is access ExpectedType;
    type ListType;
    type ListPointerType is access ListType;
    type ListType is record
      ItemNumber : integer;
      TagPtr : line;
      ExpectedPtr : ExpectedPointerType;
      NextPtr : ListPointerType;
    end record ListType;

    type ListArrayType is array (integer range <>) of ListPointerType;
    type ListArrayPointerType is access ListArrayType;
    type IntegerArrayPointerType is access integer_vector;
    type AlertLogIdArrayPointerType is access AlertLogIDVectorType;
    type LineArrayType is array (integer range <>) of line;
    type LineArrayPointerType is access LineArrayType;

    variable HeadPointer : ListArrayPointerType := new ListArrayType(1 to 1);
    variable TailPointer : ListArrayPointerType := new ListArrayType(1 to 1);
    variable ErrCntVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable CheckCountVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable ItemNumberVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable PopCountVar : IntegerArrayPointerType := new integer_vector'(1 => 0);
    variable AlertLogIDVar : AlertLogIdArrayPointerType := new AlertLogIDVectorType'(1 => OSVVM_ALERTLOG_ID);
    variable NameVar : LineArrayPointerType := new LineArrayType(1 to 1);
    variable NumItems : integer := 0;

    procedure GrowIntegerVector (variable Ptr : inout IntegerArrayPointerType; NewSize : integer) is
      variable Old : IntegerArrayPointerType := Ptr;
    begin
      Ptr := new integer_vector(1 to NewSize);
      Ptr.all := (Ptr'range => 0);
      Ptr(Old'range) := Old.all;
      deallocate(Old);
    end procedure;

    procedure GrowNumberItems (NewNumItems : integer) is
      variable OldHead, OldTail : ListArrayPointerType;
      variable OldIds : AlertLogIdArrayPointerType;
      variable OldNames : LineArrayPointerType;
    begin
      if NewNumItems <= HeadPointer'length then
        return;
      end if;
      OldHead := HeadPointer;
      OldTail := TailPointer;
      HeadPointer := new ListArrayType(1 to NewNumItems);
      TailPointer := new ListArrayType(1 to NewNumItems);
      HeadPointer(OldHead'range) := OldHead.all;
      TailPointer(OldTail'range) := OldTail.all;
      deallocate(OldHead);
      deallocate(OldTail);
      GrowIntegerVector(ErrCntVar, NewNumItems);
      GrowIntegerVector(CheckCountVar, NewNumItems);
      GrowIntegerVector(ItemNumberVar, NewNumItems);
      GrowIntegerVector(PopCountVar, NewNumItems);
      OldIds := AlertLogIDVar;
      AlertLogIDVar := new AlertLogIDVectorType(1 to NewNumItems);
      AlertLogIDVar(OldIds'range) := OldIds.all;
      deallocate(OldIds);
      OldNames := NameVar;
      NameVar := new LineArrayType(1 to NewNumItems);
      NameVar(OldNames'range) := OldNames.all;
      deallocate(OldNames);
    end procedure;

    impure function NewID (Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdType is
    begin
      NumItems := NumItems + 1;
      GrowNumberItems(NumItems);
      AlertLogIDVar(NumItems) := GetAlertLogID(Name, ParentID);
      NameVar(NumItems) := new string'(Name);
      return (Id => NumItems);
    end function;

    impure function NewID (Name : string; X : integer_vector; ParentID : AlertLogIDType := ALERTLOG_BASE_ID) return ScoreboardIdArrayType is
      variable Result : ScoreboardIdArrayType(X(X'left) to X(X'right));
    begin
      for i in Result'range loop
        Result(i) := NewID(Name & "(" & to_string(i) & ")", ParentID);
      end loop;
      return Result;
    end function;

    procedure Push (ID : ScoreboardIdType; Tag : string; Item : ExpectedType) is
      variable Node : ListPointerType;
    begin
      ItemNumberVar(ID.Id) := ItemNumberVar(ID.Id) + 1;
      Node := new ListType'(ItemNumberVar(ID.Id), new string'(Tag), new ExpectedType'(Item), null);
      if HeadPointer(ID.Id) = null then
        HeadPointer(ID.Id) := Node;
      else
        TailPointer(ID.Id).NextPtr := Node;
      end if;
      TailPointer(ID.Id) := Node;
    end procedure;

    procedure Push (ID : ScoreboardIdType; Item : ExpectedType) is
    begin
      Push(ID, "", Item);
    end procedure;

    procedure Check (ID : ScoreboardIdType; Tag : string; ActualData : ActualType) is
      variable Node : ListPointerType;
      variable Prev : ListPointerType;
      variable IsMatch : boolean;
    begin
      CheckCountVar(ID.Id) := CheckCountVar(ID.Id) + 1;
      Node := HeadPointer(ID.Id);
      while Node /= null loop
        exit when Node.TagPtr.all = Tag;
        Prev := Node;
        Node := Node.NextPtr;
      end loop;
      if Node = null then
        ErrCntVar(ID.Id) := ErrCntVar(ID.Id) + 1;
        Alert(AlertLogIDVar(ID.Id), "Scoreboard empty. Actual: " & actual_to_string(ActualData));
        return;
      end if;
      IsMatch := Match(ActualData, Node.ExpectedPtr.all);
      if IsMatch then
        Log(AlertLogIDVar(ID.Id), "Received: " & actual_to_string(ActualData) &
            "  Item Number: " & to_string(Node.ItemNumber), PASSED);
      else
        ErrCntVar(ID.Id) := ErrCntVar(ID.Id) + 1;
        Alert(AlertLogIDVar(ID.Id), "Received: " & actual_to_string(ActualData) &
              "  Expected: " & expected_to_string(Node.ExpectedPtr.all) &
              "  Item Number: " & to_string(Node.ItemNumber));
      end if;
      if Prev = null then
        HeadPointer(ID.Id) := Node.NextPtr;
      else
        Prev.NextPtr := Node.NextPtr;
      end if;
      if TailPointer(ID.Id) = Node then
        TailPointer(ID.Id) := Prev;
      end if;
      PopCountVar(ID.Id) := PopCountVar(ID.Id) + 1;
      deallocate(Node.TagPtr);
      deallocate(Node.ExpectedPtr);
      deallocate(Node);
    end procedure;

    procedure Check (ID : ScoreboardIdType; ActualData : ActualType) is
    begin
      Check(ID, "", ActualData);
    end procedure;

    impure function Check (ID : ScoreboardIdType; ActualData : ActualType) return boolean is
      constant Before : integer := ErrCntVar(ID.Id);
    begin
      Check(ID, ActualData);
      return ErrCntVar(ID.Id) = Before;
    end function;

    impure function Pop (ID : ScoreboardIdType) return ExpectedType is
      variable Node : ListPointerType := HeadPointer(ID.Id);
      variable Item : ExpectedPointerType;
    begin
      if Node = null then
        Alert(AlertLogIDVar(ID.Id), "Pop: scoreboard empty", FAILURE);
      end if;
      Item := Node.ExpectedPtr;
      HeadPointer(ID.Id) := Node.NextPtr;
      PopCountVar(ID.Id) := PopCountVar(ID.Id) + 1;
      deallocate(Node.TagPtr);
      deallocate(Node);
      return Item.all;
    end function;

    impure function Peek (ID : ScoreboardIdType) return ExpectedType is
    begin
      return HeadPointer(ID.Id).ExpectedPtr.all;
    end function;

    impure function Empty (ID : ScoreboardIdType) return boolean is
    begin
      return HeadPointer(ID.Id) = null;
    end function;

    impure function GetFifoCount (ID : ScoreboardIdType) return integer is
    begin
      return ItemNumberVar(ID.Id) - PopCountVar(ID.Id);
    end function;

    impure function GetErrorCount (ID : ScoreboardIdType) return integer is
    begin
      return ErrCntVar(ID.Id);
    end function;

    impure function GetCheckCount (ID : ScoreboardIdType) return integer is
    begin
      return CheckCountVar(ID.Id);
    end function;

    impure function GetName (ID : ScoreboardIdType) return string is
    begin
      return NameVar(ID.Id).all;
    end function;
  end protected body ScoreboardPType;
end package body ScoreboardGenericPkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.TextUtilPkg.all;

package ScoreboardPkg_slv is new work.ScoreboardGenericPkg
  generic map (
    ExpectedType => std_logic_vector,
    ActualType => std_logic_vector,
    Match => std_match,
    expected_to_string => to_hxstring,
    actual_to_string => to_hxstring
  );

package ScoreboardPkg_int is new work.ScoreboardGenericPkg
  generic map (
    ExpectedType => integer,
    ActualType => integer,
    Match => "=",
    expected_to_string => to_string,
    actual_to_string => to_string
  );
