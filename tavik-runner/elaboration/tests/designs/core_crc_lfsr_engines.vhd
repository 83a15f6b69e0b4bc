library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc_engine is
  generic (POLY : std_ulogic_vector; INIT : std_ulogic_vector; REFLECT : boolean := false);
  port (clk, rst, en : in std_ulogic; din : in std_ulogic_vector(7 downto 0);
        crc : out std_ulogic_vector(POLY'length - 1 downto 0));
end entity;

architecture rtl of crc_engine is
  constant W : positive := POLY'length;
  signal state : std_ulogic_vector(W - 1 downto 0) := INIT;

  function reverse(v : std_ulogic_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(v'range);
  begin
    for i in v'low to v'high loop
      r(v'high - i + v'low) := v(i);
    end loop;
    return r;
  end function;

  function step(s : std_ulogic_vector(W - 1 downto 0); d : std_ulogic_vector(7 downto 0))
    return std_ulogic_vector is
    variable c : std_ulogic_vector(W - 1 downto 0) := s;
    variable fb : std_ulogic;
  begin
    for i in 7 downto 0 loop
      fb := c(W - 1) xor d(i);
      c := c sll 1;
      if fb = '1' then c := c xor POLY; end if;
    end loop;
    return c;
  end function;
begin
  process (clk)
    variable d : std_ulogic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= INIT;
      elsif en = '1' then
        d := din;
        if REFLECT then d := reverse(din); end if;
        state <= step(state, d);
      end if;
    end if;
  end process;
  crc <= reverse(state) when REFLECT else state;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, en : std_ulogic := '0';
  signal din : std_ulogic_vector(7 downto 0);
  signal crc8 : std_ulogic_vector(7 downto 0);
  signal crc16 : std_ulogic_vector(15 downto 0);
  signal crc32 : std_ulogic_vector(31 downto 0);
  signal lfsr : std_ulogic_vector(15 downto 0) := x"ACE1";
  signal stop : boolean := false;
  constant msg : string := "123456789";
begin
  clk <= not clk after 5 ns when not stop;
  u8 : entity work.crc_engine generic map (POLY => x"07", INIT => x"00") port map (clk, rst, en, din, crc8);
  u16 : entity work.crc_engine generic map (POLY => x"1021", INIT => x"FFFF") port map (clk, rst, en, din, crc16);
  u32 : entity work.crc_engine generic map (POLY => x"04C11DB7", INIT => x"FFFFFFFF", REFLECT => true)
    port map (clk, rst, en, din, crc32);

  -- Fibonacci LFSR x^16 + x^14 + x^13 + x^11 + 1
  process (clk)
  begin
    if clk'event and clk = '1' then
      lfsr <= (lfsr(0) xor lfsr(2) xor lfsr(3) xor lfsr(5)) & lfsr(15 downto 1);
    end if;
  end process;

  process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in msg'range loop
      din <= std_ulogic_vector(to_unsigned(character'pos(msg(i)), 8));
      en <= '1';
      wait until rising_edge(clk);
    end loop;
    en <= '0';
    wait for 1 ns;
    report "crc8 " & to_hstring(crc8) & " crc16 " & to_hstring(crc16) & " crc32 " & to_hstring(not crc32);
    assert crc8 = x"F4" and crc16 = x"29B1" and (not crc32) = x"CBF43926" severity error;
    report "lfsr " & to_hstring(lfsr) & " parity " & to_string(xor lfsr);
    stop <= true;
    wait;
  end process;
end architecture;
