-- resolution functions overloaded by parameter type (scalars, arrays with element resolution, record
-- elements) and test bench utilities with overloaded signal procedures
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package t31_res_pkg is
  function resolved_max(s : std_ulogic_vector) return std_ulogic;
  subtype std_logic_max is resolved_max std_ulogic;
  type std_logic_vector_max is array (natural range <>) of std_logic_max;
  subtype std_logic_vector_max_c is (resolved_max) std_ulogic_vector;
  function resolved_max(s : integer_vector) return integer;
  subtype integer_max is resolved_max integer;
  type integer_vector_max is array (natural range <>) of integer_max;
  subtype integer_vector_max_c is (resolved_max) integer_vector;
  function resolved_max(s : time_vector) return time;
  subtype time_max is resolved_max time;
  function resolved_sum(s : integer_vector) return integer;
  subtype integer_sum is resolved_sum integer;
  type bool_vec is array (natural range <>) of boolean;
  function resolved_or(s : bool_vec) return boolean;
  subtype boolean_or is resolved_or boolean;
  type rec_t is record a : integer; b : boolean; end record;
  type rec_vec is array (natural range <>) of rec_t;
  function resolve_rec(s : rec_vec) return rec_t;
  subtype rec_r is resolve_rec rec_t;
  subtype rec_elem_r is (a resolved_max, b resolved_or) rec_t;
  procedure Increment(signal Sig : inout integer; constant RollOverValue : in integer := 0);
  procedure Toggle(signal Sig : inout std_logic; DelayVal : time);
  procedure Toggle(signal Sig : inout std_logic);
  procedure WaitForClock(signal Clk : in std_logic; constant NumberOfClocks : in integer := 1);
  procedure WaitForClock(signal Clk : in std_logic; signal Enable : in boolean);
  procedure WaitForLevel(signal A : in boolean);
  procedure WaitForLevel(signal A : in std_logic; Polarity : std_logic := '1');
end package;
package body t31_res_pkg is
  function resolved_max(s : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in s'range loop
      if s(i) > r then r := s(i); end if;
    end loop;
    return r;
  end function;
  function resolved_max(s : integer_vector) return integer is begin return maximum(s); end function;
  function resolved_max(s : time_vector) return time is begin return maximum(s); end function;
  function resolved_sum(s : integer_vector) return integer is
    variable r : integer := 0;
  begin
    for i in s'range loop r := r + s(i); end loop;
    return r;
  end function;
  function resolved_or(s : bool_vec) return boolean is
  begin
    for i in s'range loop
      if s(i) then return true; end if;
    end loop;
    return false;
  end function;
  function resolve_rec(s : rec_vec) return rec_t is
  begin
    if s'length = 0 then return (0, false); end if;
    return s(s'left);
  end function;
  procedure Increment(signal Sig : inout integer; constant RollOverValue : in integer := 0) is
  begin
    if Sig = RollOverValue then Sig <= 0; else Sig <= Sig + 1; end if;
  end procedure;
  procedure Toggle(signal Sig : inout std_logic; DelayVal : time) is
  begin
    Sig <= not Sig after DelayVal;
  end procedure;
  procedure Toggle(signal Sig : inout std_logic) is begin Sig <= not Sig; end procedure;
  procedure WaitForClock(signal Clk : in std_logic; constant NumberOfClocks : in integer := 1) is
  begin
    for i in 1 to NumberOfClocks loop
      wait until Clk = '1';
    end loop;
  end procedure;
  procedure WaitForClock(signal Clk : in std_logic; signal Enable : in boolean) is
  begin
    wait until Clk = '1' and Enable;
  end procedure;
  procedure WaitForLevel(signal A : in boolean) is begin if not A then wait until A; end if; end procedure;
  procedure WaitForLevel(signal A : in std_logic; Polarity : std_logic := '1') is
  begin
    if A /= Polarity then wait until A = Polarity; end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.t31_res_pkg.all;
entity t31 is
end entity;
architecture tb of t31 is
  signal clk : std_logic := '0';
  signal cnt : integer := 0;
  signal m : integer_max := 0;
  signal sm : std_logic_max := '0';
  signal vm : std_logic_vector_max(3 downto 0);
  signal vc : std_logic_vector_max_c(3 downto 0);
  signal ivm : integer_vector_max_c(0 to 1);
  signal s : integer_sum := 0;
  signal en : boolean_or := false;
  signal rr : rec_r;
  signal tm : time_max := 0 ns;
begin
  clk <= not clk after 5 ns;
  m <= 3;
  m <= 7;
  s <= 1;
  s <= 2;
  en <= true after 12 ns;
  process
  begin
    WaitForClock(clk, 2);
    Increment(cnt);
    WaitForClock(clk, en);
    WaitForLevel(en);
    WaitForLevel(clk);
    WaitForLevel(clk, '0');
    Toggle(sm);
    Toggle(sm, 1 ns);
    wait for 2 ns;
    report "m=" & to_string(m) & " s=" & to_string(s) & " cnt=" & to_string(cnt) & " sm=" & to_string(sm) & " t=" & to_string(now);
    std.env.stop;
  end process;
end architecture;
