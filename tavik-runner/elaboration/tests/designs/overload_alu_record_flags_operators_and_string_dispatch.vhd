library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package alu_pkg is
  type op_t is (op_add, op_sub, op_and, op_or, op_xor, op_shl, op_shr, op_cmp);
  type flags_t is record z, n, c, v : std_ulogic; end record;
  type result_t is record value : unsigned(7 downto 0); flags : flags_t; end record;
  constant no_flags : flags_t := (others => '0');
  function "+"(l, r : flags_t) return flags_t;
  function "="(l, r : result_t) return boolean;
  function to_string(f : flags_t) return string;
  function to_string(r : result_t) return string;
  function alu(op : op_t; a, b : unsigned(7 downto 0)) return result_t;
  function alu(op : op_t; a : unsigned(7 downto 0); b : natural) return result_t;
  function alu(op : string; a, b : unsigned(7 downto 0)) return result_t;
end;
package body alu_pkg is
  function "+"(l, r : flags_t) return flags_t is
  begin return (z => l.z or r.z, n => l.n or r.n, c => l.c or r.c, v => l.v or r.v); end;
  function "="(l, r : result_t) return boolean is
  begin return l.value = r.value and l.flags.z = r.flags.z and l.flags.c = r.flags.c; end;
  function to_string(f : flags_t) return string is
  begin return "z" & to_string(f.z) & "n" & to_string(f.n) & "c" & to_string(f.c) & "v" & to_string(f.v); end;
  function to_string(r : result_t) return string is
  begin return to_hstring(r.value) & "/" & to_string(r.flags); end;
  function alu(op : op_t; a, b : unsigned(7 downto 0)) return result_t is
    variable wide : unsigned(8 downto 0);
    variable r : result_t := (value => (others => '0'), flags => no_flags);
  begin
    case op is
      when op_add => wide := ('0' & a) + ('0' & b);
        r.value := wide(7 downto 0); r.flags.c := wide(8);
        r.flags.v := (a(7) xnor b(7)) and (a(7) xor wide(7));
      when op_sub | op_cmp => wide := ('0' & a) - ('0' & b);
        r.value := wide(7 downto 0); r.flags.c := wide(8);
        r.flags.v := (a(7) xor b(7)) and (a(7) xor wide(7));
      when op_and => r.value := a and b;
      when op_or => r.value := a or b;
      when op_xor => r.value := a xor b;
      when op_shl => r.value := shift_left(a, to_integer(b(2 downto 0))); r.flags.c := a(7);
      when op_shr => r.value := a srl to_integer(b(2 downto 0)); r.flags.c := a(0);
    end case;
    if r.value = 0 then r.flags.z := '1'; end if;
    r.flags.n := r.value(7);
    if op = op_cmp then r.value := a; end if;
    return r;
  end;
  function alu(op : op_t; a : unsigned(7 downto 0); b : natural) return result_t is
  begin return alu(op, a, to_unsigned(b, 8)); end;
  function alu(op : string; a, b : unsigned(7 downto 0)) return result_t is
  begin
    for o in op_t loop
      if op_t'image(o) = "op_" & op then return alu(o, a, b); end if;
    end loop;
    report "unknown op " & op severity error;
    return (value => (others => 'X'), flags => no_flags);
  end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.alu_pkg.all;
entity alu_unit is
  port (clk : in std_ulogic; op : in op_t; a, b : in std_ulogic_vector(7 downto 0);
        y : out std_ulogic_vector(7 downto 0); fl : out flags_t);
end;
architecture rtl of alu_unit is
begin
  process (clk)
    variable r : result_t;
  begin
    if rising_edge(clk) then
      r := alu(op, unsigned(a), unsigned(b));
      y <= std_ulogic_vector(r.value);
      fl <= r.flags;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.alu_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal op : op_t := op_add;
  signal a, b, y : std_ulogic_vector(7 downto 0) := (others => '0');
  signal fl : flags_t := no_flags;
  signal done : boolean := false;
  type vec_t is record op : op_t; a, b : natural; y : natural; c : std_ulogic; end record;
  type vecs_t is array (natural range <>) of vec_t;
  constant vecs : vecs_t := (
    (op_add, 16#10#, 16#20#, 16#30#, '0'),
    (op_add, 16#F0#, 16#20#, 16#10#, '1'),
    (op_sub, 16#10#, 16#20#, 16#F0#, '1'),
    (op_and, 16#F3#, 16#3F#, 16#33#, '0'),
    (op_xor, 16#FF#, 16#0F#, 16#F0#, '0'),
    (op_shl, 16#81#, 1, 16#02#, '1'),
    (op_shr, 16#81#, 4, 16#08#, '1'),
    (op_cmp, 16#05#, 16#05#, 16#05#, '0'));
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.alu_unit port map (clk => clk, op => op, a => a, b => b, y => y, fl => fl);
  stim : process
    variable sum : flags_t := no_flags;
    variable r1, r2 : result_t;
  begin
    for i in vecs'range loop
      op <= vecs(i).op;
      a <= std_ulogic_vector(to_unsigned(vecs(i).a, 8));
      b <= std_ulogic_vector(to_unsigned(vecs(i).b, 8));
      wait until rising_edge(clk);
      wait for 1 ns;
      sum := sum + fl;
      if unsigned(y) /= vecs(i).y or fl.c /= vecs(i).c then
        report "mismatch at " & integer'image(i) & ": " & op_t'image(vecs(i).op) & " y=" & to_hstring(y) & " " & to_string(fl) severity error;
        errors <= errors + 1;
      else
        report op_t'image(vecs(i).op) & " ok y=" & to_hstring(y) & " " & to_string(fl);
      end if;
    end loop;
    report "sum of flags " & to_string(sum);
    r1 := alu("add", x"01", x"02");
    r2 := alu(op_add, x"01", 2);
    report to_string(r1) & " " & to_string(r2) & " " & boolean'image(r1 = r2) & " " & boolean'image(r1 /= r2);
    r2 := alu(op => op_or, a => x"0F", b => 16#F0#);
    report to_string(r2);
    r2 := alu("mul", x"00", x"00");
    report to_string(r2.flags);
    done <= true;
    wait for 20 ns;
    report "errors " & integer'image(errors);
    std.env.finish;
  end process;
end;
