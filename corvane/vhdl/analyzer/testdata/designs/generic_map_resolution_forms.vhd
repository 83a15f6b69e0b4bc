-- generic packages used by packages, resolution forms, external names, case forms
library ieee;
use ieee.std_logic_1164.all;

package kv_generic_pkg is
  generic (type key_t; type value_t; SIZE : positive := 8;
           function key_image(k : key_t) return string);
  type entry_t is record
    key : key_t;
    value : value_t;
    used : boolean;
  end record;
  type entries_t is array (0 to SIZE - 1) of entry_t;
  type map_t is protected
    procedure put(k : key_t; v : value_t);
    impure function get(k : key_t) return value_t;
    impure function has(k : key_t) return boolean;
    impure function keys return string;
  end protected;
end package;

package body kv_generic_pkg is
  type map_t is protected body
    variable entries : entries_t;

    impure function find(k : key_t) return integer is
    begin
      for i in entries'range loop
        if entries(i).used and entries(i).key = k then
          return i;
        end if;
      end loop;
      return -1;
    end function;

    procedure put(k : key_t; v : value_t) is
      constant at_index : integer := find(k);
    begin
      if at_index >= 0 then
        entries(at_index).value := v;
        return;
      end if;
      for i in entries'range loop
        if not entries(i).used then
          entries(i) := (key => k, value => v, used => true);
          return;
        end if;
      end loop;
      report "map full" severity failure;
    end procedure;

    impure function get(k : key_t) return value_t is
      constant i : integer := find(k);
    begin
      assert i >= 0 report "no key " & key_image(k) severity failure;
      return entries(i).value;
    end function;

    impure function has(k : key_t) return boolean is
    begin
      return find(k) >= 0;
    end function;

    impure function keys return string is
      impure function from(i : natural) return string is
      begin
        if i > entries'high then
          return "";
        elsif entries(i).used then
          return key_image(entries(i).key) & " " & from(i + 1);
        end if;
        return from(i + 1);
      end function;
    begin
      return from(0);
    end function;
  end protected body;
end package body;

package int_key_pkg is
  function image(i : integer) return string;
end package;

package body int_key_pkg is
  function image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.int_key_pkg.all;
package regs_map_pkg is new work.kv_generic_pkg
  generic map (key_t => integer, value_t => std_logic_vector(15 downto 0), SIZE => 4, key_image => image);

-- a package over an instance, through a formal generic package
library ieee;
use ieee.std_logic_1164.all;
package map_utils_generic_pkg is
  generic (package kv is new work.kv_generic_pkg generic map (<>));
  use kv.all;
  procedure put_all(variable m : inout map_t; k0 : key_t; v0, v1 : value_t; k1 : key_t);
end package;

package body map_utils_generic_pkg is
  procedure put_all(variable m : inout map_t; k0 : key_t; v0, v1 : value_t; k1 : key_t) is
  begin
    m.put(k0, v0);
    m.put(k1, v1);
  end procedure;
end package body;

package regs_utils_pkg is new work.map_utils_generic_pkg generic map (kv => work.regs_map_pkg);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity res_dut is
  generic (MODE : string := "fast");
  port (clk : in std_logic; sel : in std_logic_vector(3 downto 0); a, b : in std_logic_vector(1 downto 0);
        y : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of res_dut is
  type pair_t is record
    lo, hi : std_ulogic;
  end record;
  function res_pair(v : std_ulogic_vector) return std_ulogic is
  begin
    return resolved(v);
  end function;
  subtype rv_t is (resolved) std_ulogic_vector;
  subtype rpair_t is (lo resolved, hi res_pair) pair_t;
  signal bus_v : rv_t(7 downto 0);
  signal p : rpair_t;
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  bus_v <= (others => 'Z');
  bus_v <= x"3C";
  p.lo <= '1';
  p.hi <= 'Z';
  fast_g : if MODE = "fast" generate
    signal t : std_logic_vector(7 downto 0);
  begin
    t <= r;
    y <= t;
  end generate fast_g;
  slow_g : if MODE /= "fast" generate
    y <= (others => '0');
  end generate;

  process (clk)
    variable k : natural;
  begin
    if clk = '1' and clk'event then
      case sel is
        when x"0" | x"1" => r <= x"01";
        when "0010" => r <= x"02";
        when others => r <= std_logic_vector(unsigned(r) + 1);
      end case;
      case sel(1 downto 0) is
        when "00" => k := 0;
        when others => k := 1;
      end case;
      case std_logic_vector'(a & b) is
        when "0000" => r(0) <= '0';
        when others => null;
      end case;
      case a & b is
        when "1111" => r(1) <= '1';
        when others => null;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.regs_map_pkg.all;

entity res_tb is
end entity;

architecture tb of res_tb is
  signal clk : std_logic := '0';
  signal sel : std_logic_vector(3 downto 0) := x"0";
  signal a, b : std_logic_vector(1 downto 0) := "00";
  signal y : std_logic_vector(7 downto 0);
  shared variable regs : map_t;
begin
  dut : entity work.res_dut generic map (MODE => "fast") port map (clk, sel, a, b, y);
  clk <= not clk after 5 ns;
  process
    alias r_int is <<signal .res_tb.dut.r : std_logic_vector(7 downto 0)>>;
    alias bus_ext is <<signal dut.bus_v : std_ulogic_vector(7 downto 0)>>;
    constant mode_ext : string := <<constant .res_tb.dut.MODE : string>>;
    variable l : line;
  begin
    regs.put(16#10#, x"BEEF");
    work.regs_utils_pkg.put_all(regs, 1, x"0001", x"0002", 2);
    wait for 22 ns;
    write(l, to_hstring(r_int) & " " & to_hstring(bus_ext) & " " & mode_ext & " " & regs.keys & to_hstring(regs.get(2)));
    writeline(output, l);
    std.env.finish;
  end process;
end architecture;
