library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  type ctrl_t is record
    en    : std_logic;
    mode  : std_logic_vector(1 downto 0);
    count : natural;
  end record;
  function to_int(v : std_logic_vector) return integer;
  function to_slv8(i : integer) return std_logic_vector;
  function to_bool(s : std_logic) return boolean;
  function to_sl(b : boolean) return std_logic;
end package;

package body conv_pkg is
  function to_int(v : std_logic_vector) return integer is
  begin
    return to_integer(unsigned(v));
  end function;
  function to_slv8(i : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(i mod 256, 8));
  end function;
  function to_bool(s : std_logic) return boolean is
  begin
    return s = '1';
  end function;
  function to_sl(b : boolean) return std_logic is
  begin
    if b then return '1'; else return '0'; end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_pkg.all;

entity unit is
  generic (init : ctrl_t := ('0', "00", 0); tag : string := "u");
  port (
    ctrl  : in ctrl_t;
    value : in integer;
    flag  : inout boolean;
    res   : out std_logic_vector(7 downto 0);
    spare : in std_logic := 'H'
  );
end entity;

architecture rtl of unit is
begin
  process
  begin
    res <= (others => '0');
    flag <= false;
    wait on ctrl, value;
    loop
      report tag & ": en=" & std_logic'image(ctrl.en) & " mode=" & to_string(ctrl.mode) & " count=" & integer'image(ctrl.count) & " value=" & integer'image(value) & " spare=" & std_logic'image(spare) & " init.count=" & integer'image(init.count) & " flag_in=" & boolean'image(flag);
      if ctrl.en = '1' then
        res <= to_slv8(value + ctrl.count);
        flag <= not flag;
      end if;
      wait on ctrl, value;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal en : std_logic := '0';
  signal mode : std_logic_vector(1 downto 0) := "00";
  signal bus8 : std_logic_vector(7 downto 0) := x"05";
  signal out_a, out_b : std_logic_vector(7 downto 0);
  signal fl_a : std_logic;
  signal fl_b : boolean;
  signal cnt : natural := 1;
begin
  ua : entity work.unit
    generic map (init => (en => '1', mode => "11", count => 42), tag => "A")
    port map (
      ctrl.en => en,
      ctrl.mode => mode,
      ctrl.count => cnt,
      value => to_int(bus8),
      to_sl(flag) => to_bool(fl_a),
      res => out_a
    );
  ub : entity work.unit
    generic map (tag => "B")
    port map (
      ctrl => (en => en, mode => mode(0) & mode(1), count => cnt * 2),
      value => to_int(bus8(3 downto 0)),
      flag => fl_b,
      res(7 downto 4) => out_b(3 downto 0),
      res(3 downto 0) => out_b(7 downto 4),
      spare => '0'
    );

  process
  begin
    wait for 1 ns;
    en <= '1'; mode <= "01";
    wait for 1 ns;
    report "A " & to_hstring(out_a) & " fl_a " & std_logic'image(fl_a) & " | B " & to_hstring(out_b) & " fl_b " & boolean'image(fl_b);
    bus8 <= x"3C"; cnt <= 5;
    wait for 1 ns;
    report "A " & to_hstring(out_a) & " fl_a " & std_logic'image(fl_a) & " | B " & to_hstring(out_b) & " fl_b " & boolean'image(fl_b);
    en <= '0'; bus8 <= x"FF";
    wait for 1 ns;
    report "A " & to_hstring(out_a) & " fl_a " & std_logic'image(fl_a) & " | B " & to_hstring(out_b) & " fl_b " & boolean'image(fl_b);
    wait;
  end process;
end architecture;
