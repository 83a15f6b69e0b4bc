library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bfm_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  procedure write_burst(signal clk : in std_logic; signal data : out std_logic_vector; signal valid : out std_logic;
                        constant words : in slv_array);
  procedure collect(signal clk : in std_logic; signal data : in std_logic_vector; signal valid : in std_logic;
                    variable words : out slv_array; variable got : out natural);
end package;

package body bfm_pkg is
  procedure write_burst(signal clk : in std_logic; signal data : out std_logic_vector; signal valid : out std_logic;
                        constant words : in slv_array) is
  begin
    for i in words'range loop
      wait until falling_edge(clk);
      data <= words(i);
      valid <= '1';
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    data <= (data'range => 'Z');
  end procedure;

  procedure collect(signal clk : in std_logic; signal data : in std_logic_vector; signal valid : in std_logic;
                    variable words : out slv_array; variable got : out natural) is
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) and valid = '1';
    while valid = '1' loop
      if n <= words'length - 1 then
        words(words'low + n) := data;
      end if;
      n := n + 1;
      wait until rising_edge(clk);
    end loop;
    got := n;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal bus12 : std_logic_vector(11 downto 0);
  signal bus4 : std_logic_vector(3 downto 0);
  signal v12, v4 : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  sender : process
  begin
    write_burst(clk, bus12, v12, (x"123", x"456", x"789"));
    write_burst(clk, bus4, v4, slv_array'("1010", "0101"));
    wait;
  end process;

  receiver : process
    variable wide : slv_array(0 to 3)(11 downto 0);
    variable narrow : slv_array(1 to 1)(3 downto 0);
    variable n : natural;
  begin
    collect(clk, bus12, v12, wide, n);
    report "wide got " & integer'image(n) & ": " & to_hstring(wide(0)) & " " & to_hstring(wide(1)) & " " & to_hstring(wide(2))
      & " bus now " & to_string(bus12);
    collect(clk, bus4, v4, narrow, n);
    report "narrow got " & integer'image(n) & ", kept " & to_string(narrow(1)) & " at " & time'image(now);
    running <= false;
    wait;
  end process;
end architecture;
