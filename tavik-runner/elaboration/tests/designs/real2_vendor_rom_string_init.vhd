-- Vendor-style ROM primitive: contents given as a hex string generic, decoded at elaboration, read
-- with a clock-to-out delay; an X on the address drives X
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ROM16X8 is
  generic (INIT : string := "0000000000000000000000000000000000"; TCO : time := 1 ns);
  port (DO : out std_logic_vector(7 downto 0); A : in std_logic_vector(3 downto 0); CLK : in std_logic);
end ROM16X8;

architecture behav of ROM16X8 is
  type rom_t is array (0 to 15) of std_logic_vector(7 downto 0);
  function hex_digit(c : character) return natural is
  begin
    case c is
      when '0' to '9' => return character'pos(c) - character'pos('0');
      when 'A' to 'F' => return character'pos(c) - character'pos('A') + 10;
      when 'a' to 'f' => return character'pos(c) - character'pos('a') + 10;
      when others =>
        report "bad hex digit " & character'image(c) severity error;
        return 0;
    end case;
  end function;
  -- INIT holds the last word first, two digits per word, as vendor libraries write it
  function decode(s : string) return rom_t is
    variable r : rom_t := (others => (others => '0'));
    variable w : natural;
    variable pos : natural;
  begin
    for k in 0 to 15 loop
      pos := s'right - 2 * k;
      exit when pos < s'left + 1;
      w := hex_digit(s(pos - 1)) * 16 + hex_digit(s(pos));
      r(k) := std_logic_vector(to_unsigned(w, 8));
    end loop;
    return r;
  end function;
  constant ROM : rom_t := decode(INIT);
begin
  process (CLK)
  begin
    if rising_edge(CLK) then
      if is_x(A) then
        DO <= (others => 'X') after TCO;
      else
        DO <= ROM(to_integer(unsigned(A))) after TCO;
      end if;
    end if;
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal a : std_logic_vector(3 downto 0) := "0000";
  signal d_sine, d_short : std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns when now < 200 ns;
  u_sine : entity work.ROM16X8 generic map (INIT => "DAF5FFF5DAB28A6331" & "0B0A1F2A4D75" & "b08080", TCO => 2 ns)
    port map (d_sine, a, clk);
  u_short : entity work.ROM16X8 generic map (INIT => "CAFE") port map (DO => d_short, A => a, CLK => clk);

  process
  begin
    for i in 0 to 15 loop
      a <= std_logic_vector(to_unsigned(i, 4));
      wait until rising_edge(clk);
      wait for 1500 ps;
      report integer'image(i) & ": sine " & to_hstring(d_sine) & " short " & to_hstring(d_short);
    end loop;
    a <= "01X0";
    wait until rising_edge(clk);
    wait for 3 ns;
    report "X address: " & to_string(d_sine);
    wait;
  end process;
end test;
