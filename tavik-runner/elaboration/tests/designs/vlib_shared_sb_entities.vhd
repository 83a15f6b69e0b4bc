library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package sb_generic_pkg is
  generic (type item_t; function to_str(x : item_t) return string; function eq(a, b : item_t) return boolean);
  type sb_t is protected
    procedure set_name(s : string);
    procedure push(x : item_t);
    procedure check(x : item_t);
    impure function pending return natural;
    impure function errors return natural;
    impure function matched return natural;
    procedure final_report;
  end protected;
end package;

package body sb_generic_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    val  : item_t;
    next_n : node_ptr;
  end record;

  type sb_t is protected body
    variable head, tail : node_ptr := null;
    variable n, nerr, nok : natural := 0;
    variable nm : line := new string'("sb");

    procedure set_name(s : string) is
    begin
      deallocate(nm);
      nm := new string'(s);
    end procedure;

    procedure push(x : item_t) is
      variable p : node_ptr := new node_t'(x, null);
    begin
      if tail = null then head := p; else tail.next_n := p; end if;
      tail := p;
      n := n + 1;
    end procedure;

    procedure check(x : item_t) is
      variable p : node_ptr;
    begin
      if head = null then
        nerr := nerr + 1;
        report nm.all & ": unexpected " & to_str(x) severity error;
        return;
      end if;
      p := head;
      head := head.next_n;
      if head = null then tail := null; end if;
      n := n - 1;
      if eq(p.val, x) then
        nok := nok + 1;
      else
        nerr := nerr + 1;
        report nm.all & ": got " & to_str(x) & " expected " & to_str(p.val) severity error;
      end if;
      deallocate(p);
    end procedure;

    impure function pending return natural is begin return n; end function;
    impure function errors return natural is begin return nerr; end function;
    impure function matched return natural is begin return nok; end function;

    procedure final_report is
    begin
      report nm.all & ": matched " & integer'image(nok) & " errors " & integer'image(nerr) & " pending " & integer'image(n);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package tb_pkg is
  function slv_str(x : std_logic_vector) return string;
  function int_str(x : integer) return string;
  package slv_sb is new work.sb_generic_pkg generic map (item_t => std_logic_vector(7 downto 0), to_str => slv_str, eq => "=");
  package int_sb is new work.sb_generic_pkg generic map (item_t => integer, to_str => int_str, eq => "=");
  shared variable data_sb : slv_sb.sb_t;
  shared variable len_sb : int_sb.sb_t;
end package;

package body tb_pkg is
  function int_str(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function slv_str(x : std_logic_vector) return string is
  begin
    return "x""" & to_hstring(x) & """";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_pkg.all;

entity driver is
  port (clk : in std_logic; valid : out std_logic := '0'; data : out std_logic_vector(7 downto 0); last : out std_logic := '0');
end entity;

architecture bfm of driver is
begin
  process
    variable v : unsigned(7 downto 0) := x"10";
  begin
    data_sb.set_name("data");
    len_sb.set_name("lengths");
    for pkt in 1 to 3 loop
      len_sb.push(pkt + 1);
      for i in 0 to pkt loop
        wait until rising_edge(clk);
        valid <= '1';
        data <= std_logic_vector(v);
        last <= '1' when i = pkt else '0';
        data_sb.push(std_logic_vector(v));
        v := v + 7;
      end loop;
      wait until rising_edge(clk);
      valid <= '0';
      last <= '0';
    end loop;
    data_sb.push(x"EE");
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.tb_pkg.all;

entity monitor is
  port (clk : in std_logic; valid : in std_logic; data : in std_logic_vector(7 downto 0); last : in std_logic);
end entity;

architecture bfm of monitor is
begin
  process
    variable cnt : natural := 0;
  begin
    wait until rising_edge(clk);
    if valid = '1' then
      cnt := cnt + 1;
      data_sb.check(data);
      if last = '1' then
        len_sb.check(cnt);
        cnt := 0;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, valid, last : std_logic := '0';
  signal data, data_dut : std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns;
  -- the "dut" corrupts the fifth beat
  data_dut <= data xor x"01" when data = x"25" else data;
  drv : entity work.driver port map (clk, valid, data, last);
  mon : entity work.monitor port map (clk, valid, data_dut, last);

  process
  begin
    wait for 200 ns;
    data_sb.final_report;
    len_sb.final_report;
    if data_sb.errors + len_sb.errors /= 0 then
      report "TEST FAILED with " & integer'image(data_sb.errors + len_sb.errors) & " errors" severity failure;
    end if;
    std.env.finish;
  end process;
end architecture;
