-- CRC engines with the polynomial, width and reflection as generics, checked against standard check
-- values, and maximal-length LFSRs in Fibonacci and Galois form
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc_engine is
  generic (
    POLY    : std_logic_vector;
    INIT    : std_logic_vector;
    XOR_OUT : std_logic_vector;
    REFLECT : boolean := false;
    DW      : positive := 8);
  port (clk, clear, en : in std_logic; din : in std_logic_vector(DW - 1 downto 0);
        crc : out std_logic_vector(POLY'length - 1 downto 0));
end entity;

architecture rtl of crc_engine is
  constant W : positive := POLY'length;
  constant P : std_logic_vector(W - 1 downto 0) := POLY;
  signal state : std_logic_vector(W - 1 downto 0) := INIT;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  -- one data word through the register, most significant bit first
  function step(s : std_logic_vector(W - 1 downto 0); d : std_logic_vector(DW - 1 downto 0))
    return std_logic_vector is
    variable c : std_logic_vector(W - 1 downto 0) := s;
    variable fb : std_logic;
  begin
    for i in DW - 1 downto 0 loop
      fb := c(W - 1) xor d(i);
      c := c(W - 2 downto 0) & '0';
      if fb = '1' then c := c xor P; end if;
    end loop;
    return c;
  end function;

  signal shown : std_logic_vector(W - 1 downto 0);
begin
  process (clk)
    variable d : std_logic_vector(DW - 1 downto 0);
  begin
    if rising_edge(clk) then
      if clear = '1' then
        state <= INIT;
      elsif en = '1' then
        d := din;
        if REFLECT then d := reverse(din); end if;
        state <= step(state, d);
      end if;
    end if;
  end process;
  shown <= reverse(state) when REFLECT else state;
  crc <= shown xor XOR_OUT;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity lfsr is
  generic (W : positive; TAPS : std_logic_vector; GALOIS : boolean := false);
  port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of lfsr is
  constant T : std_logic_vector(W - 1 downto 0) := TAPS;
  signal s : std_logic_vector(W - 1 downto 0) := (0 => '1', others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if GALOIS then
        if s(0) = '1' then
          s <= ('0' & s(W - 1 downto 1)) xor T;
        else
          s <= '0' & s(W - 1 downto 1);
        end if;
      else
        s <= s(W - 2 downto 0) & (xor (s and T));
      end if;
    end if;
  end process;
  q <= s;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant MSG : string := "123456789";
  signal clk, clear, en : std_logic := '0';
  signal din : std_logic_vector(7 downto 0);
  signal crc8 : std_logic_vector(7 downto 0);
  signal ccitt, kermit : std_logic_vector(15 downto 0);
  signal crc32 : std_logic_vector(31 downto 0);
  signal fib5, gal5 : std_logic_vector(4 downto 0);
  signal fib7 : std_logic_vector(6 downto 0);
begin
  u_crc8 : entity work.crc_engine
    generic map (POLY => x"07", INIT => x"00", XOR_OUT => x"00")
    port map (clk, clear, en, din, crc8);
  u_ccitt : entity work.crc_engine
    generic map (POLY => x"1021", INIT => x"FFFF", XOR_OUT => x"0000")
    port map (clk, clear, en, din, ccitt);
  u_kermit : entity work.crc_engine
    generic map (POLY => x"1021", INIT => x"0000", XOR_OUT => x"0000", REFLECT => true)
    port map (clk => clk, clear => clear, en => en, din => din, crc => kermit);
  u_crc32 : entity work.crc_engine
    generic map (POLY => x"04C11DB7", INIT => x"FFFFFFFF", XOR_OUT => x"FFFFFFFF", REFLECT => true)
    port map (clk => clk, clear => clear, en => en, din => din, crc => crc32);

  u_fib5 : entity work.lfsr generic map (W => 5, TAPS => "10100") port map (clk, fib5);
  u_gal5 : entity work.lfsr generic map (W => 5, TAPS => "10100", GALOIS => true) port map (clk, gal5);
  u_fib7 : entity work.lfsr generic map (W => 7, TAPS => "1100000") port map (clk, fib7);

  process
    procedure tick is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
    variable first5, firstg, first7 : std_logic_vector(6 downto 0);
    variable period5, periodg, period7 : natural := 0;
  begin
    clear <= '1';
    tick;
    clear <= '0';
    en <= '1';
    for i in MSG'range loop
      din <= std_logic_vector(to_unsigned(character'pos(MSG(i)), 8));
      tick;
    end loop;
    en <= '0';
    report "crc8 " & to_hstring(crc8) & " ccitt-false " & to_hstring(ccitt) & " kermit " & to_hstring(kermit)
      & " crc32 " & to_hstring(crc32);
    assert crc8 = x"F4" and ccitt = x"29B1" and kermit = x"2189" and crc32 = x"CBF43926"
      report "check values" severity error;

    -- period of each register: steps until its state returns to the first one seen
    first5 := "00" & fib5; firstg := "00" & gal5; first7 := fib7;
    for n in 1 to 200 loop
      tick;
      if period5 = 0 and fib5 = first5(4 downto 0) then period5 := n; end if;
      if periodg = 0 and gal5 = firstg(4 downto 0) then periodg := n; end if;
      if period7 = 0 and fib7 = first7 then period7 := n; end if;
    end loop;
    report "periods " & integer'image(period5) & " " & integer'image(periodg) & " " & integer'image(period7);
    assert period5 = 31 and periodg = 31 and period7 = 127 severity error;
    wait;
  end process;
end architecture;
