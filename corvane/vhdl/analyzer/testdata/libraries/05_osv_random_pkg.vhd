-- library osv
-- RandomPkg: seeds and overload sets of randomization methods, and the library context
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;

package RandomBasePkg is
  type RandomSeedType is array (1 to 2) of integer;
  function GenRandSeed (IV : integer_vector) return RandomSeedType;
  function GenRandSeed (I : integer) return RandomSeedType;
  function GenRandSeed (S : string) return RandomSeedType;
  procedure Uniform (Result : out real; Seed : inout RandomSeedType);
  function to_string (A : RandomSeedType) return string;
end package RandomBasePkg;

package body RandomBasePkg is
  function GenRandSeed (IV : integer_vector) return RandomSeedType is
    alias aIV : integer_vector(1 to IV'length) is IV;
    variable Seed1, Seed2 : integer := 1;
  begin
    for i in aIV'range loop
      if i mod 2 = 1 then
        Seed1 := (Seed1 + aIV(i)) mod 2147483562;
      else
        Seed2 := (Seed2 + aIV(i)) mod 2147483398;
      end if;
    end loop;
    return (1 => abs Seed1 + 1, 2 => abs Seed2 + 1);
  end function;

  function GenRandSeed (I : integer) return RandomSeedType is
  begin
    return GenRandSeed(integer_vector'(I, I / 3 + 7));
  end function;

  function GenRandSeed (S : string) return RandomSeedType is
    variable IV : integer_vector(1 to 2) := (0, 0);
  begin
    for i in S'range loop
      IV((i mod 2) + 1) := (IV((i mod 2) + 1) * 31 + character'pos(S(i))) mod 65536;
    end loop;
    return GenRandSeed(IV);
  end function;

  procedure Uniform (Result : out real; Seed : inout RandomSeedType) is
  begin
    ieee.math_real.uniform(Seed(1), Seed(2), Result);
  end procedure;

  function to_string (A : RandomSeedType) return string is
  begin
    return to_string(A(1)) & " " & to_string(A(2));
  end function;
end package body RandomBasePkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;
use work.RandomBasePkg.all;

package RandomPkg is
  type RandomDistType is (NONE, UNIFORM, FAVOR_SMALL, FAVOR_BIG);
  type RandomParmType is record
    Distribution : RandomDistType;
    Mean : real;
    StdDeviation : real;
  end record RandomParmType;

  type RandomPType is protected
    procedure InitSeed (S : string);
    procedure InitSeed (I : integer);
    procedure InitSeed (IV : integer_vector);
    procedure SetSeed (RandomSeedIn : RandomSeedType);
    impure function GetSeed return RandomSeedType;
    procedure SetRandomParm (RandomParmIn : RandomParmType);
    procedure SetRandomParm (Distribution : RandomDistType; Mean : real := 0.0; Deviation : real := 0.0);
    impure function GetRandomParm return RandomParmType;
    impure function Uniform (Min, Max : in real) return real;
    impure function Uniform (Min, Max : integer) return integer;
    impure function Uniform (Min, Max : integer; Exclude : integer_vector) return integer;
    impure function RandInt (Min, Max : integer) return integer;
    impure function RandInt (Min, Max : integer; Exclude : integer_vector) return integer;
    impure function RandInt (A : integer_vector) return integer;
    impure function RandInt (A : integer_vector; Exclude : integer_vector) return integer;
    impure function RandInt (Max : integer) return integer;
    impure function RandReal (Min, Max : real) return real;
    impure function RandReal return real;
    impure function RandSlv (Min, Max, Size : natural) return std_logic_vector;
    impure function RandSlv (Size : natural) return std_logic_vector;
    impure function RandUnsigned (Min, Max, Size : natural) return unsigned;
    impure function RandSigned (Min, Max : integer; Size : natural) return signed;
    impure function RandBool return boolean;
    impure function RandSl return std_logic;
    impure function RandTime (Min, Max : time; Unit : time := ns) return time;
    impure function RandIntV (Min, Max : integer; Size : natural) return integer_vector;
    impure function DistInt (Weight : integer_vector) return integer;
    impure function DistSlv (Weight : integer_vector; Size : natural) return std_logic_vector;
  end protected RandomPType;
end package RandomPkg;

package body RandomPkg is
  function inside (A : integer; Exclude : integer_vector) return boolean is
  begin
    for i in Exclude'range loop
      if A = Exclude(i) then
        return true;
      end if;
    end loop;
    return false;
  end function;

  type RandomPType is protected body
    variable RandomSeed : RandomSeedType := GenRandSeed(integer_vector'(1, 7));
    variable RandomParm : RandomParmType := (UNIFORM, 0.0, 0.0);

    procedure InitSeed (S : string) is
    begin
      RandomSeed := GenRandSeed(S);
    end procedure;

    procedure InitSeed (I : integer) is
    begin
      RandomSeed := GenRandSeed(I);
    end procedure;

    procedure InitSeed (IV : integer_vector) is
    begin
      RandomSeed := GenRandSeed(IV);
    end procedure;

    procedure SetSeed (RandomSeedIn : RandomSeedType) is
    begin
      RandomSeed := RandomSeedIn;
    end procedure;

    impure function GetSeed return RandomSeedType is
    begin
      return RandomSeed;
    end function;

    procedure SetRandomParm (RandomParmIn : RandomParmType) is
    begin
      RandomParm := RandomParmIn;
    end procedure;

    procedure SetRandomParm (Distribution : RandomDistType; Mean : real := 0.0; Deviation : real := 0.0) is
    begin
      RandomParm := RandomParmType'(Distribution, Mean, Deviation);
    end procedure;

    impure function GetRandomParm return RandomParmType is
    begin
      return RandomParm;
    end function;

    impure function Uniform (Min, Max : in real) return real is
      variable rRandomVal : real;
    begin
      AlertIf(OSVVM_ALERTLOG_ID, Max < Min, "RandomPkg.Uniform: Max < Min", FAILURE);
      work.RandomBasePkg.Uniform(rRandomVal, RandomSeed);
      return rRandomVal * (Max - Min) + Min;
    end function;

    impure function Uniform (Min, Max : integer) return integer is
      variable rRandomVal : real;
    begin
      work.RandomBasePkg.Uniform(rRandomVal, RandomSeed);
      return integer(floor(rRandomVal * real(Max - Min + 1))) + Min;
    end function;

    impure function Uniform (Min, Max : integer; Exclude : integer_vector) return integer is
      variable Result : integer;
    begin
      for tries in 1 to 100 loop
        Result := Uniform(Min, Max);
        exit when not inside(Result, Exclude);
      end loop;
      return Result;
    end function;

    impure function RandInt (Min, Max : integer) return integer is
    begin
      case RandomParm.Distribution is
        when UNIFORM | NONE => return Uniform(Min, Max);
        when FAVOR_SMALL => return minimum(Uniform(Min, Max), Uniform(Min, Max));
        when FAVOR_BIG => return maximum(Uniform(Min, Max), Uniform(Min, Max));
      end case;
    end function;

    impure function RandInt (Min, Max : integer; Exclude : integer_vector) return integer is
    begin
      return Uniform(Min, Max, Exclude);
    end function;

    impure function RandInt (A : integer_vector) return integer is
      alias aA : integer_vector(1 to A'length) is A;
    begin
      return aA(RandInt(1, A'length));
    end function;

    impure function RandInt (A : integer_vector; Exclude : integer_vector) return integer is
      variable Result : integer;
    begin
      loop
        Result := RandInt(A);
        exit when not inside(Result, Exclude);
      end loop;
      return Result;
    end function;

    impure function RandInt (Max : integer) return integer is
    begin
      return RandInt(0, Max);
    end function;

    impure function RandReal (Min, Max : real) return real is
    begin
      return Uniform(Min, Max);
    end function;

    impure function RandReal return real is
    begin
      return RandReal(0.0, 1.0);
    end function;

    impure function RandSlv (Min, Max, Size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(RandInt(Min, Max), Size));
    end function;

    impure function RandSlv (Size : natural) return std_logic_vector is
    begin
      return RandSlv(0, 2 ** minimum(Size, 30) - 1, Size);
    end function;

    impure function RandUnsigned (Min, Max, Size : natural) return unsigned is
    begin
      return to_unsigned(RandInt(Min, Max), Size);
    end function;

    impure function RandSigned (Min, Max : integer; Size : natural) return signed is
    begin
      return to_signed(RandInt(Min, Max), Size);
    end function;

    impure function RandBool return boolean is
    begin
      return RandInt(0, 1) = 1;
    end function;

    impure function RandSl return std_logic is
    begin
      return std_logic'val(std_logic'pos('0') + RandInt(0, 1));
    end function;

    impure function RandTime (Min, Max : time; Unit : time := ns) return time is
    begin
      return RandInt(Min / Unit, Max / Unit) * Unit;
    end function;

    impure function RandIntV (Min, Max : integer; Size : natural) return integer_vector is
      variable Result : integer_vector(1 to Size);
    begin
      for i in Result'range loop
        Result(i) := RandInt(Min, Max);
      end loop;
      return Result;
    end function;

    impure function DistInt (Weight : integer_vector) return integer is
      variable Sum, Pick : integer := 0;
      alias aWeight : integer_vector(0 to Weight'length - 1) is Weight;
    begin
      for i in aWeight'range loop
        Sum := Sum + aWeight(i);
      end loop;
      Pick := Uniform(1, Sum);
      for i in aWeight'range loop
        Pick := Pick - aWeight(i);
        if Pick <= 0 then
          return i;
        end if;
      end loop;
      return aWeight'right;
    end function;

    impure function DistSlv (Weight : integer_vector; Size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(DistInt(Weight), Size));
    end function;
  end protected body RandomPType;
end package body RandomPkg;

context OsvvmContext is
  library osv;
  use osv.TextUtilPkg.all;
  use osv.AlertLogPkg.all;
  use osv.RandomBasePkg.all;
  use osv.RandomPkg.all;
  use osv.MemoryPkg.all;
  use osv.ScoreboardPkg_slv.all;
end context OsvvmContext;
