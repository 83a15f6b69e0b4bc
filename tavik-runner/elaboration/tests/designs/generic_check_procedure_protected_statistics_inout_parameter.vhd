-- A generic check procedure, instantiated for signed, std_logic and integer, records passes and failures in
-- a protected statistics variable given as an inout parameter; the ALU bench ends with stop(failures).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package stat_pkg is
  type StatPType is protected
    procedure add_pass;
    procedure fail(msg : string);
    impure function passes return natural;
    impure function fails return natural;
    impure function summary return string;
  end protected;
  procedure check_equal generic (type T; function to_str(x : T) return string)
    parameter (variable s : inout StatPType; got, exp : T; what : string);
  procedure print(msg : string);
  function to_stdulogic(b : boolean) return std_ulogic;
end package;

package body stat_pkg is
  type StatPType is protected body
    variable np, nf : natural := 0;
    variable last : line;
    procedure add_pass is
    begin
      np := np + 1;
    end procedure;
    procedure fail(msg : string) is
    begin
      nf := nf + 1;
      if last /= null then deallocate(last); end if;
      last := new string'(msg);
    end procedure;
    impure function passes return natural is begin return np; end function;
    impure function fails return natural is begin return nf; end function;
    impure function summary return string is
    begin
      if last = null then
        return to_string(np) & " passed, " & to_string(nf) & " failed";
      end if;
      return to_string(np) & " passed, " & to_string(nf) & " failed, last: " & last.all;
    end function;
  end protected body;

  procedure check_equal generic (type T; function to_str(x : T) return string)
    parameter (variable s : inout StatPType; got, exp : T; what : string) is
  begin
    if got = exp then
      s.add_pass;
    else
      s.fail(what & " got " & to_str(got) & " exp " & to_str(exp));
      print("mismatch in " & what & ": " & to_str(got) & " /= " & to_str(exp));
    end if;
  end procedure;

  function to_stdulogic(b : boolean) return std_ulogic is
  begin
    if b then return '1'; else return '0'; end if;
  end function;

  procedure print(msg : string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity alu is
  generic (W : positive := 8);
  port (op : in std_logic_vector(1 downto 0); a, b : in signed(W-1 downto 0);
        y : out signed(W-1 downto 0); z, n : out std_logic);
end entity;
architecture rtl of alu is
  signal r : signed(W-1 downto 0);
begin
  with op select r <=
    a + b when "00",
    a - b when "01",
    a and b when "10",
    shift_right(a, 1) when others;
  y <= r;
  z <= '1' when r = 0 else '0';
  n <= r(r'high);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stat_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal op : std_logic_vector(1 downto 0);
  signal a, b, y : signed(7 downto 0);
  signal z, n : std_logic;
  function sstr(x : signed) return string is
  begin
    return to_string(to_integer(x)) & "(" & to_hstring(x) & ")";
  end function;
  function lstr(x : std_logic) return string is
  begin
    return std_logic'image(x);
  end function;
  procedure check_s is new check_equal generic map (T => signed, to_str => sstr);
  procedure check_l is new check_equal generic map (T => std_logic, to_str => lstr);
  procedure check_i is new check_equal generic map (T => integer, to_str => integer'image);
begin
  dut : entity work.alu port map (op, a, b, y, z, n);
  process
    variable st : StatPType;
    variable e : signed(7 downto 0);
    type vec_t is record
      op : std_logic_vector(1 downto 0);
      a, b : integer;
    end record;
    type vecs_t is array (positive range <>) of vec_t;
    constant vecs : vecs_t := (("00", 5, 7), ("00", 127, 1), ("01", 3, 3), ("01", -128, 1),
                               ("10", 12, 10), ("11", -7, 0), ("11", 9, 0), ("00", -1, 1));
  begin
    for i in vecs'range loop
      op <= vecs(i).op;
      a <= to_signed(vecs(i).a, 8);
      b <= to_signed(vecs(i).b, 8);
      wait for 10 ns;
      case vecs(i).op is
        when "00" => e := to_signed(vecs(i).a, 8) + to_signed(vecs(i).b, 8);
        when "01" => e := to_signed(vecs(i).a, 8) - to_signed(vecs(i).b, 8);
        when "10" => e := to_signed(vecs(i).a, 8) and to_signed(vecs(i).b, 8);
        when others => e := to_signed(vecs(i).a / 2, 8);
      end case;
      check_s(st, y, e, "y[" & to_string(i) & "]");
      check_l(st, z, to_stdulogic(e = 0), "z[" & to_string(i) & "]");
      check_l(st, n, e(7), "n[" & to_string(i) & "]");
    end loop;
    check_i(st, st.passes, 24, "pass count");
    print(tb'path_name & " " & st.summary & " @" & to_string(now, ns));
    if st.fails > 0 then
      report "FAILED: " & st.summary severity error;
    end if;
    std.env.stop(st.fails);
    wait;
  end process;
end architecture;
