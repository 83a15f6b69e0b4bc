library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity hex7seg is
  generic (ACTIVE_LOW : boolean := true);
  port (hex : in std_logic_vector(3 downto 0); seg : out std_logic_vector(6 downto 0));
end entity;

architecture rtl of hex7seg is
  signal s : std_logic_vector(6 downto 0);  -- gfedcba, '1' lights the segment
begin
  with hex select s <=
    "0111111" when x"0",
    "0000110" when x"1",
    "1011011" when x"2",
    "1001111" when x"3",
    "1100110" when x"4",
    "1101101" when x"5",
    "1111101" when x"6",
    "0000111" when x"7",
    "1111111" when x"8",
    "1101111" when x"9",
    "1110111" when x"A",
    "1111100" when x"B",
    "0111001" when x"C",
    "1011110" when x"D",
    "1111001" when x"E",
    "1110001" when x"F",
    "1000000" when others;
  seg <= not s when ACTIVE_LOW else s;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Multiplexes four digits onto one decoder, one anode at a time.
entity display_scan is
  generic (PRESCALE : positive := 2);
  port (clk, rst : in std_logic; value : in std_logic_vector(15 downto 0);
        anode : out std_logic_vector(3 downto 0); seg : out std_logic_vector(6 downto 0));
end entity;

architecture rtl of display_scan is
  signal digit : unsigned(1 downto 0) := "00";
  signal tick  : natural range 0 to PRESCALE - 1 := 0;
  signal nibble : std_logic_vector(3 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        digit <= "00"; tick <= 0;
      elsif tick = PRESCALE - 1 then
        tick <= 0;
        digit <= digit + 1;
      else
        tick <= tick + 1;
      end if;
    end if;
  end process;

  with digit select nibble <=
    value(3 downto 0)   when "00",
    value(7 downto 4)   when "01",
    value(11 downto 8)  when "10",
    value(15 downto 12) when others;

  with to_integer(digit) select anode <=
    "1110" when 0,
    "1101" when 1,
    "1011" when 2,
    "0111" when 3,
    "1111" when others;

  dec : entity work.hex7seg port map (hex => nibble, seg => seg);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal hex : std_logic_vector(3 downto 0) := x"0";
  signal seg_hi, seg_lo : std_logic_vector(6 downto 0);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal value : std_logic_vector(15 downto 0) := x"BEEF";
  signal anode : std_logic_vector(3 downto 0);
  signal seg : std_logic_vector(6 downto 0);
  signal running : boolean := true;

  function to_char(segs : std_logic_vector(6 downto 0)) return character is
    type table_t is array (0 to 15) of std_logic_vector(6 downto 0);
    constant TABLE : table_t := ("0111111", "0000110", "1011011", "1001111", "1100110", "1101101",
      "1111101", "0000111", "1111111", "1101111", "1110111", "1111100", "0111001", "1011110",
      "1111001", "1110001");
    constant DIGITS : string(1 to 16) := "0123456789AbCdEF";
  begin
    for i in TABLE'range loop
      if TABLE(i) = segs then
        return DIGITS(i + 1);
      end if;
    end loop;
    return '?';
  end function;
begin
  clk <= not clk after 5 ns when running;
  hi : entity work.hex7seg generic map (ACTIVE_LOW => false) port map (hex, seg_hi);
  lo : entity work.hex7seg port map (hex, seg_lo);
  scan : entity work.display_scan generic map (PRESCALE => 3) port map (clk, rst, value, anode, seg);

  process
    variable text : string(1 to 16);
    variable lit : natural;
    variable shown : string(1 to 4) := "????";
  begin
    for i in 0 to 15 loop
      hex <= std_logic_vector(to_unsigned(i, 4));
      wait for 1 ns;
      assert seg_lo = not seg_hi report "active-low output is not the complement" severity error;
      text(i + 1) := to_char(seg_hi);
      lit := 0;
      for b in seg_hi'range loop
        if seg_hi(b) = '1' then lit := lit + 1; end if;
      end loop;
      report "digit " & to_hstring(hex) & " lights " & integer'image(lit) & " segments: " & to_string(seg_hi);
    end loop;
    report "decoded: " & text;
    hex <= "X0X0";
    wait for 1 ns;
    report "metavalue input: " & to_string(seg_hi);

    rst <= '0';
    for k in 0 to 11 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      case anode is
        when "1110" => shown(4) := to_char(not seg);
        when "1101" => shown(3) := to_char(not seg);
        when "1011" => shown(2) := to_char(not seg);
        when "0111" => shown(1) := to_char(not seg);
        when others => report "bad anode pattern " & to_string(anode) severity error;
      end case;
    end loop;
    report "display shows " & shown;
    running <= false;
    wait;
  end process;
end architecture;
