library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Sequential binary to BCD conversion by shift-and-add-3, one bit per clock.
entity bin2bcd is
  generic (BIN_W : positive := 12; DIGITS : positive := 4);
  port (clk, rst, start : in std_logic; bin : in unsigned(BIN_W - 1 downto 0);
        bcd : out unsigned(4 * DIGITS - 1 downto 0); done : out std_logic);
end entity;

architecture rtl of bin2bcd is
  signal shreg : unsigned(BIN_W - 1 downto 0);
  signal acc   : unsigned(4 * DIGITS - 1 downto 0);
  signal steps : natural range 0 to BIN_W := 0;
  signal busy  : boolean := false;
begin
  process (clk)
    variable a : unsigned(4 * DIGITS - 1 downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        busy <= false;
        bcd <= (others => '0');
      elsif start = '1' and not busy then
        shreg <= bin;
        acc <= (others => '0');
        steps <= BIN_W;
        busy <= true;
      elsif busy then
        a := acc;
        for d in 0 to DIGITS - 1 loop
          if a(4 * d + 3 downto 4 * d) >= 5 then
            a(4 * d + 3 downto 4 * d) := a(4 * d + 3 downto 4 * d) + 3;
          end if;
        end loop;
        acc <= a(a'high - 1 downto 0) & shreg(shreg'high);
        shreg <= shreg sll 1;
        steps <= steps - 1;
        if steps = 1 then
          busy <= false;
          done <= '1';
          bcd <= a(a'high - 1 downto 0) & shreg(shreg'high);
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Combinational variant: the same algorithm unrolled in a function.
package bcd_pkg is
  function to_bcd(b : unsigned; digits : positive) return unsigned;
end package;

package body bcd_pkg is
  function to_bcd(b : unsigned; digits : positive) return unsigned is
    variable a : unsigned(4 * digits - 1 downto 0) := (others => '0');
    alias bits : unsigned(b'length - 1 downto 0) is b;
  begin
    for i in bits'range loop
      for d in 0 to digits - 1 loop
        if a(4 * d + 3 downto 4 * d) > 4 then
          a(4 * d + 3 downto 4 * d) := a(4 * d + 3 downto 4 * d) + 3;
        end if;
      end loop;
      a := a(a'high - 1 downto 0) & bits(i);
    end loop;
    return a;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bcd_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, done : std_logic := '0';
  signal bin : unsigned(11 downto 0) := (others => '0');
  signal bcd : unsigned(15 downto 0);
  signal running : boolean := true;

  function decimal(v : unsigned) return string is
    variable s : string(1 to v'length / 4);
    alias n : unsigned(v'length - 1 downto 0) is v;
  begin
    for d in s'range loop
      s(d) := character'val(character'pos('0') + to_integer(n(n'high - 4 * (d - 1) downto n'high - 4 * d + 1)));
    end loop;
    return s;
  end function;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.bin2bcd generic map (BIN_W => 12, DIGITS => 4) port map (clk, rst, start, bin, bcd, done);

  process
    type int_list is array (natural range <>) of natural;
    constant VALUES : int_list := (0, 7, 10, 99, 100, 255, 999, 1000, 2024, 4095);
    variable t0 : time;
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in VALUES'range loop
      bin <= to_unsigned(VALUES(i), 12);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      t0 := now;
      wait until rising_edge(clk) and done = '1';
      wait for 1 ns;
      if bcd /= to_bcd(to_unsigned(VALUES(i), 12), 4) then
        errors := errors + 1;
      end if;
      report integer'image(VALUES(i)) & " -> " & decimal(bcd) & " (" & to_hstring(bcd) & ") in "
        & integer'image((now - t0) / 10 ns) & " clocks";
    end loop;
    report "function: 65535 -> " & decimal(to_bcd(x"FFFF", 5)) & ", 1234 (as 11 bits) -> "
      & decimal(to_bcd(to_unsigned(1234, 11), 4)) & "; " & integer'image(errors) & " errors";
    running <= false;
    wait;
  end process;
end architecture;
