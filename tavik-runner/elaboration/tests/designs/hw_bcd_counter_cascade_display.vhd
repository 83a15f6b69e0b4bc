-- A stopwatch of cascaded BCD digit counters built by for-generate with carry chaining, a seven-segment
-- decoder selected by a case on std_logic_vector, and a multiplexed display scan with one-hot anodes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bcd_digit is
  generic (MODULUS : positive range 2 to 10 := 10);
  port (clk, rst, en : in std_logic; digit : out unsigned(3 downto 0); carry : out std_logic);
end entity;

architecture rtl of bcd_digit is
  signal d : unsigned(3 downto 0) := (others => '0');
begin
  digit <= d;
  carry <= en when d = MODULUS - 1 else '0';
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        d <= (others => '0');
      elsif en = '1' then
        if d = MODULUS - 1 then d <= (others => '0'); else d <= d + 1; end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type moduli_t is array (natural range <>) of positive;
  -- hundredths, tenths, seconds, tens of seconds
  constant MODULI : moduli_t(0 to 3) := (10, 10, 10, 6);
  type digits_t is array (MODULI'range) of unsigned(3 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tick : std_logic := '0';
  signal carries : std_logic_vector(0 to MODULI'length);
  signal digits : digits_t;
  signal anodes : std_logic_vector(3 downto 0) := "0001";
  signal segments : std_logic_vector(6 downto 0);
  signal finished : boolean := false;

  function seven_seg(d : unsigned(3 downto 0)) return std_logic_vector is
    variable s : std_logic_vector(6 downto 0);
  begin
    case std_logic_vector(d) is
      when "0000" => s := "0111111";
      when "0001" => s := "0000110";
      when "0010" => s := "1011011";
      when "0011" => s := "1001111";
      when "0100" => s := "1100110";
      when "0101" => s := "1101101";
      when "0110" => s := "1111101";
      when "0111" => s := "0000111";
      when "1000" => s := "1111111";
      when "1001" => s := "1101111";
      when others => s := "1000000";
    end case;
    return s;
  end function;

  function digit_of(segs : std_logic_vector(6 downto 0)) return character is
  begin
    for i in 0 to 9 loop
      if seven_seg(to_unsigned(i, 4)) = segs then return character'val(character'pos('0') + i); end if;
    end loop;
    return '-';
  end function;
begin
  clk <= not clk after 5 ns when not finished;
  carries(0) <= tick;
  chain : for i in MODULI'range generate
    d : entity work.bcd_digit generic map (MODULUS => MODULI(i))
      port map (clk => clk, rst => rst, en => carries(i), digit => digits(i), carry => carries(i + 1));
  end generate;

  scan : process (clk) begin
    if rising_edge(clk) then
      anodes <= anodes(2 downto 0) & anodes(3);
    end if;
  end process;

  with anodes select segments <=
    seven_seg(digits(0)) when "0001",
    seven_seg(digits(1)) when "0010",
    seven_seg(digits(2)) when "0100",
    seven_seg(digits(3)) when "1000",
    (others => '0') when others;

  process
    variable shown : string(1 to 5);
    type places_t is array (0 to 3) of positive;
    constant PLACE : places_t := (5, 4, 2, 1);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for t in 1 to 637 loop
      tick <= '1';
      wait until rising_edge(clk);
    end loop;
    tick <= '0';
    -- read the display back through one full scan
    for k in 0 to 3 loop
      wait until falling_edge(clk);
      for i in 0 to 3 loop
        if anodes(i) = '1' then
          shown(PLACE(i)) := digit_of(segments);
        end if;
      end loop;
    end loop;
    shown(3) := '.';
    report "display " & shown & " overflow carry " & std_logic'image(carries(4)) & " digits "
      & to_hstring(digits(3)) & to_hstring(digits(2)) & to_hstring(digits(1)) & to_hstring(digits(0));
    finished <= true;
    wait;
  end process;
end architecture;
