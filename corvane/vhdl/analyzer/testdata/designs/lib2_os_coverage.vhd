-- OSVVM-style randomisation and functional coverage: a random generator protected type with
-- overloaded RandInt/RandSlv/RandReal methods (ranges, exclusion vectors, value sets), bins
-- built by overloaded GenBin/IllegalBin/IgnoreBin functions and joined with "&", a coverage
-- protected type with AddBins/AddCross/ICover/IsCovered/RandCovPoint, and a test bench that
-- drives a small ALU until its coverage is closed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package oc2_random_pkg is
  type RandomPType is protected
    procedure InitSeed (S : string);
    procedure InitSeed (I : integer);
    impure function Uniform (Min, Max : real) return real;
    impure function RandInt (Min, Max : integer) return integer;
    impure function RandInt (Min, Max : integer; Exclude : integer_vector) return integer;
    impure function RandInt (A : integer_vector) return integer;
    impure function RandSlv (Min, Max, Size : natural) return std_logic_vector;
    impure function RandSlv (Size : natural) return std_logic_vector;
    impure function RandUnsigned (Max, Size : natural) return unsigned;
    impure function RandReal (Min : real := 0.0; Max : real := 1.0) return real;
    impure function RandBool return boolean;
  end protected RandomPType;
end package;

package body oc2_random_pkg is
  type RandomPType is protected body
    variable Seed1 : positive := 7;
    variable Seed2 : positive := 1;

    function for_all_differ (v : integer; set : integer_vector) return boolean is
    begin
      for i in set'range loop
        if set(i) = v then
          return false;
        end if;
      end loop;
      return true;
    end function;

    procedure InitSeed (S : string) is
      variable h : natural := 0;
    begin
      for i in S'range loop
        h := (h * 31 + character'pos(S(i))) mod 2147483;
      end loop;
      Seed1 := h + 1;
      Seed2 := S'length + 1;
    end procedure;

    procedure InitSeed (I : integer) is
    begin
      InitSeed(integer'image(I));
    end procedure;

    impure function Uniform (Min, Max : real) return real is
      variable r : real;
    begin
      uniform(Seed1, Seed2, r);
      return Min + r * (Max - Min);
    end function;

    impure function RandInt (Min, Max : integer) return integer is
    begin
      return integer(floor(Uniform(real(Min), real(Max) + 1.0 - 1.0E-9)));
    end function;

    impure function RandInt (Min, Max : integer; Exclude : integer_vector) return integer is
      variable value : integer;
    begin
      for tries in 1 to 100 loop
        value := RandInt(Min, Max);
        exit when for_all_differ(value, Exclude);
      end loop;
      return value;
    end function;

    impure function RandInt (A : integer_vector) return integer is
    begin
      return A(RandInt(A'low, A'high));
    end function;

    impure function RandSlv (Min, Max, Size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(RandInt(Min, Max), Size));
    end function;

    impure function RandSlv (Size : natural) return std_logic_vector is
      variable result : std_logic_vector(Size - 1 downto 0);
    begin
      for i in result'range loop
        result(i) := '1' when RandBool else '0';
      end loop;
      return result;
    end function;

    impure function RandUnsigned (Max, Size : natural) return unsigned is
    begin
      return to_unsigned(RandInt(0, Max), Size);
    end function;

    impure function RandReal (Min : real := 0.0; Max : real := 1.0) return real is
    begin
      return Uniform(Min, Max);
    end function;

    impure function RandBool return boolean is
    begin
      return RandInt(0, 1) = 1;
    end function;

  end protected body RandomPType;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.oc2_random_pkg.all;

package oc2_coverage_pkg is
  type RangeType is record
    min, max : integer;
  end record;
  type RangeArrayType is array (integer range <>) of RangeType;
  constant ALL_RANGE : RangeArrayType := (1 => (integer'low, integer'high));

  type CovBinBaseType is record
    BinVal  : RangeArrayType(1 to 1);
    Action  : integer;
    Count   : integer;
    AtLeast : integer;
  end record;
  type CovBinType is array (natural range <>) of CovBinBaseType;
  constant NULL_BIN : CovBinType(1 to 0) := (others => ((1 => (0, 0)), 0, 0, 0));

  constant COUNT_ACTION   : integer := 1;
  constant IGNORE_ACTION  : integer := 0;
  constant ILLEGAL_ACTION : integer := -1;

  function GenBin (AtLeast : integer; Min, Max, NumBin : integer) return CovBinType;
  function GenBin (Min, Max, NumBin : integer) return CovBinType;
  function GenBin (Min, Max : integer) return CovBinType;
  function GenBin (A : integer) return CovBinType;
  function GenBin (A : integer_vector) return CovBinType;
  function IllegalBin (Min, Max, NumBin : integer) return CovBinType;
  function IllegalBin (Min, Max : integer) return CovBinType;
  function IgnoreBin (Min, Max : integer) return CovBinType;
  function IgnoreBin (A : integer) return CovBinType;

  type CovPType is protected
    procedure SetName (Name : string);
    procedure AddBins (CovBin : CovBinType; AtLeast : integer := 1);
    procedure AddCross (Bin1, Bin2 : CovBinType; AtLeast : integer := 1);
    procedure ICover (CovPoint : integer);
    procedure ICover (CovPoint : integer_vector);
    impure function IsCovered return boolean;
    impure function GetCov return real;
    impure function RandCovPoint return integer;
    impure function RandCovPoint return integer_vector;
    impure function GetErrorCount return natural;
    procedure WriteBin;
  end protected CovPType;
end package;

package body oc2_coverage_pkg is
  function GenBin (AtLeast : integer; Min, Max, NumBin : integer) return CovBinType is
    constant Count : natural := Max - Min + 1;
    constant Bins : natural := minimum(NumBin, Count);
    variable result : CovBinType(1 to Bins);
    variable lo : integer := Min;
    variable width : natural;
  begin
    for i in result'range loop
      width := (Max - lo + 1) / (Bins - i + 1);
      result(i) := (BinVal => (1 => (lo, lo + width - 1)), Action => COUNT_ACTION, Count => 0, AtLeast => AtLeast);
      lo := lo + width;
    end loop;
    return result;
  end function;

  function GenBin (Min, Max, NumBin : integer) return CovBinType is
  begin
    return GenBin(1, Min, Max, NumBin);
  end function;

  function GenBin (Min, Max : integer) return CovBinType is
  begin
    return GenBin(1, Min, Max, Max - Min + 1);
  end function;

  function GenBin (A : integer) return CovBinType is
  begin
    return GenBin(A, A, 1);
  end function;

  function GenBin (A : integer_vector) return CovBinType is
    alias NormA : integer_vector(1 to A'length) is A;
    variable result : CovBinType(1 to A'length);
  begin
    for i in NormA'range loop
      result(i) := ((1 => (NormA(i), NormA(i))), COUNT_ACTION, 0, 1);
    end loop;
    return result;
  end function;

  function IllegalBin (Min, Max, NumBin : integer) return CovBinType is
    variable result : CovBinType(1 to minimum(NumBin, Max - Min + 1)) := GenBin(0, Min, Max, NumBin);
  begin
    for i in result'range loop
      result(i).Action := ILLEGAL_ACTION;
    end loop;
    return result;
  end function;

  function IllegalBin (Min, Max : integer) return CovBinType is
  begin
    return IllegalBin(Min, Max, 1);
  end function;

  function IgnoreBin (Min, Max : integer) return CovBinType is
    variable result : CovBinType(1 to 1) := GenBin(0, Min, Max, 1);
  begin
    result(1).Action := IGNORE_ACTION;
    return result;
  end function;

  function IgnoreBin (A : integer) return CovBinType is
  begin
    return IgnoreBin(A, A);
  end function;

  type CovPType is protected body
    type CovBinPtrType is access CovBinType;
    type CrossRecType is record
      a, b : RangeType;
      count, at_least : integer;
    end record;
    type CrossArrayType is array (natural range <>) of CrossRecType;
    type CrossPtrType is access CrossArrayType;
    variable Bins : CovBinPtrType := new CovBinType'(NULL_BIN);
    variable Crosses : CrossPtrType := new CrossArrayType(1 to 0);
    variable NameVar : line;
    variable Errors : natural := 0;
    variable RV : RandomPType;

    procedure SetName (Name : string) is
    begin
      deallocate(NameVar);
      NameVar := new string'(Name);
      RV.InitSeed(Name);
    end procedure;

    procedure AddBins (CovBin : CovBinType; AtLeast : integer := 1) is
      variable old : CovBinPtrType := Bins;
    begin
      Bins := new CovBinType'(old.all & CovBin);
      for i in old'length + 1 to Bins'length loop
        Bins(Bins'low + i - 1).AtLeast := maximum(AtLeast, Bins(Bins'low + i - 1).AtLeast);
      end loop;
      deallocate(old);
    end procedure;

    procedure AddCross (Bin1, Bin2 : CovBinType; AtLeast : integer := 1) is
      variable old : CrossPtrType := Crosses;
      variable added : CrossArrayType(1 to Bin1'length * Bin2'length);
      variable k : positive := 1;
    begin
      for i in Bin1'range loop
        for j in Bin2'range loop
          added(k) := (Bin1(i).BinVal(1), Bin2(j).BinVal(1), 0, AtLeast);
          k := k + 1;
        end loop;
      end loop;
      Crosses := new CrossArrayType'(old.all & added);
      deallocate(old);
    end procedure;

    procedure ICover (CovPoint : integer) is
    begin
      for i in Bins'range loop
        if CovPoint >= Bins(i).BinVal(1).min and CovPoint <= Bins(i).BinVal(1).max then
          case Bins(i).Action is
            when COUNT_ACTION => Bins(i).Count := Bins(i).Count + 1;
            when ILLEGAL_ACTION =>
              Errors := Errors + 1;
              report "illegal value " & to_string(CovPoint) severity error;
            when others => null;
          end case;
          return;
        end if;
      end loop;
    end procedure;

    procedure ICover (CovPoint : integer_vector) is
      alias p : integer_vector(1 to 2) is CovPoint;
    begin
      for i in Crosses'range loop
        if p(1) >= Crosses(i).a.min and p(1) <= Crosses(i).a.max and
           p(2) >= Crosses(i).b.min and p(2) <= Crosses(i).b.max then
          Crosses(i).count := Crosses(i).count + 1;
        end if;
      end loop;
    end procedure;

    impure function IsCovered return boolean is
    begin
      return GetCov >= 100.0;
    end function;

    impure function GetCov return real is
      variable needed, done : natural := 0;
    begin
      for i in Bins'range loop
        if Bins(i).Action = COUNT_ACTION then
          needed := needed + 1;
          done := done + 1 when Bins(i).Count >= Bins(i).AtLeast else done;
        end if;
      end loop;
      for i in Crosses'range loop
        needed := needed + 1;
        if Crosses(i).count >= Crosses(i).at_least then
          done := done + 1;
        end if;
      end loop;
      if needed = 0 then
        return 100.0;
      end if;
      return 100.0 * real(done) / real(needed);
    end function;

    impure function RandCovPoint return integer is
    begin
      for i in Bins'range loop
        if Bins(i).Action = COUNT_ACTION and Bins(i).Count < Bins(i).AtLeast then
          return RV.RandInt(Bins(i).BinVal(1).min, Bins(i).BinVal(1).max);
        end if;
      end loop;
      return RV.RandInt(Bins(Bins'low).BinVal(1).min, Bins(Bins'high).BinVal(1).max);
    end function;

    impure function RandCovPoint return integer_vector is
    begin
      for i in Crosses'range loop
        if Crosses(i).count < Crosses(i).at_least then
          return (RV.RandInt(Crosses(i).a.min, Crosses(i).a.max), RV.RandInt(Crosses(i).b.min, Crosses(i).b.max));
        end if;
      end loop;
      return (0, 0);
    end function;

    impure function GetErrorCount return natural is
    begin
      return Errors;
    end function;

    procedure WriteBin is
      variable l : line;
    begin
      for i in Bins'range loop
        write(l, NameVar.all & " bin " & to_string(i) & " [" & to_string(Bins(i).BinVal(1).min) & ":" &
                 to_string(Bins(i).BinVal(1).max) & "] count " & to_string(Bins(i).Count));
        writeline(output, l);
      end loop;
      write(l, "coverage " & to_string(GetCov, "%5.1f") & "%");
      writeline(output, l);
    end procedure;
  end protected body CovPType;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.oc2_random_pkg.all;
use work.oc2_coverage_pkg.all;

entity tb2_os_coverage is
end entity;

architecture tb of tb2_os_coverage is
  signal a, b : unsigned(3 downto 0);
  signal op   : std_logic_vector(1 downto 0);
  signal y    : unsigned(4 downto 0);
  shared variable OpCov, CrossCov : CovPType;
begin
  y <= resize(a, 5) + b when op = "00" else
       resize(a - b, 5) when op = "01" else
       resize(a and b, 5) when op = "10" else
       resize(a xor b, 5);

  stim : process is
    variable RV : RandomPType;
    variable ab : integer_vector(1 to 2);
    variable opv : integer;
  begin
    RV.InitSeed(stim'path_name);
    OpCov.SetName("op");
    OpCov.AddBins(GenBin(0, 2) & IllegalBin(3, 3));
    CrossCov.SetName("a x b");
    CrossCov.AddCross(GenBin(0, 15, 4), GenBin(0, 15, 2) & IgnoreBin(16), AtLeast => 2);
    CrossCov.AddBins(GenBin((1, 2, 4, 8)) & GenBin(5) & NULL_BIN);
    while not (OpCov.IsCovered and CrossCov.IsCovered) loop
      opv := OpCov.RandCovPoint;
      ab := CrossCov.RandCovPoint;
      op <= std_logic_vector(to_unsigned(opv, 2));
      a <= to_unsigned(ab(1), 4);
      b <= RV.RandUnsigned(15, 4) when RV.RandBool else to_unsigned(ab(2), 4);
      wait for 10 ns;
      OpCov.ICover(opv);
      CrossCov.ICover((to_integer(a), to_integer(b)));
      CrossCov.ICover(to_integer(a));
      exit when now > 100 us;
    end loop;
    report "random extras " & to_string(RV.RandInt(0, 9, (3, 5))) & " " & to_string(RV.RandInt((2, 4, 6))) &
           " " & to_hstring(RV.RandSlv(0, 255, 8)) & " " & to_string(RV.RandSlv(4)) & " " &
           to_string(RV.RandReal(Max => 2.0), 3) & " " & real'image(RV.Uniform(-1.0, 1.0));
    OpCov.WriteBin;
    CrossCov.WriteBin;
    assert OpCov.GetErrorCount = 0 severity error;
    std.env.stop;
    wait;
  end process;
end architecture;
