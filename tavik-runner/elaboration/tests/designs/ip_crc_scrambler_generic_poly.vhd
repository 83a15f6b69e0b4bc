-- Byte-wide CRC engine with generic polynomial, init, reflection and final xor
-- (checked on the standard "123456789" check values), and a self-synchronising
-- scrambler/descrambler pair with a generic tap polynomial.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc_engine is
  generic (
    POLY : std_ulogic_vector;
    INIT : std_ulogic_vector;
    XOROUT : std_ulogic_vector;
    REFLECT : boolean);
  port (
    clk, clear, en : in std_ulogic;
    data : in std_ulogic_vector(7 downto 0);
    crc : out std_ulogic_vector(POLY'length - 1 downto 0));
end entity;

architecture bytewise of crc_engine is
  constant W : positive := POLY'length;
  signal state : std_ulogic_vector(W - 1 downto 0) := INIT;

  function reverse(v : std_ulogic_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(v'range);
  begin
    for i in v'range loop
      r(i) := v(v'high - i + v'low);
    end loop;
    return r;
  end function;

  function maybe_reverse(v : std_ulogic_vector) return std_ulogic_vector is
  begin
    if REFLECT then
      return reverse(v);
    end if;
    return v;
  end function;

  function step(s : std_ulogic_vector(W - 1 downto 0); d : std_ulogic_vector(7 downto 0))
    return std_ulogic_vector is
    variable r : std_ulogic_vector(W - 1 downto 0) := s;
    variable fb : std_ulogic;
  begin
    for i in 7 downto 0 loop
      fb := r(W - 1) xor d(i);
      r := r(W - 2 downto 0) & '0';
      if fb = '1' then
        r := r xor POLY;
      end if;
    end loop;
    return r;
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        state <= INIT;
      elsif en = '1' then
        state <= step(state, maybe_reverse(data));
      end if;
    end if;
  end process;
  crc <= maybe_reverse(state) xor XOROUT;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity scrambler is
  generic (TAPS : std_ulogic_vector; DESCRAMBLE : boolean := false);
  port (clk, din : in std_ulogic; dout : out std_ulogic);
end entity;

architecture lfsr of scrambler is
  signal sr : std_ulogic_vector(1 to TAPS'length) := (others => '0');
  signal fb, feed : std_ulogic;
begin
  feed <= din when DESCRAMBLE else din xor fb;
  fb <= xor (sr and TAPS);
  dout <= din xor fb;
  process (clk)
  begin
    if rising_edge(clk) then
      sr <= feed & sr(1 to sr'high - 1);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_ulogic := '0';
  signal clear : std_ulogic := '1';
  signal en : std_ulogic := '0';
  signal data : std_ulogic_vector(7 downto 0);
  signal crc16 : std_ulogic_vector(15 downto 0);
  signal crc32 : std_ulogic_vector(31 downto 0);
  signal crc8 : std_ulogic_vector(7 downto 0);
  signal plain, scr, recovered : std_ulogic := '0';
  signal running : boolean := true;
  constant MSG : string := "123456789";
begin
  clk <= not clk after 5 ns when running;

  c16 : entity work.crc_engine
    generic map (POLY => x"1021", INIT => x"FFFF", XOROUT => x"0000", REFLECT => false)
    port map (clk, clear, en, data, crc16);
  c32 : entity work.crc_engine
    generic map (POLY => x"04C11DB7", INIT => x"FFFFFFFF", XOROUT => x"FFFFFFFF", REFLECT => true)
    port map (clk => clk, clear => clear, en => en, data => data, crc => crc32);
  c8 : entity work.crc_engine
    generic map (POLY => "00000111", INIT => "00000000", XOROUT => "00000000", REFLECT => false)
    port map (clk, clear, en, data, crc8);

  s : entity work.scrambler generic map (TAPS => "0001001") port map (clk, plain, scr);
  d : entity work.scrambler generic map (TAPS => "0001001", DESCRAMBLE => true)
    port map (clk, scr, recovered);

  process
  begin
    wait until falling_edge(clk);
    clear <= '0';
    en <= '1';
    for i in MSG'range loop
      data <= std_ulogic_vector(to_unsigned(character'pos(MSG(i)), 8));
      wait until falling_edge(clk);
    end loop;
    en <= '0';
    report "crc16/ccitt-false " & to_hstring(crc16) & ", crc32 " & to_hstring(crc32)
      & ", crc8 " & to_hstring(crc8);
    assert crc16 = x"29B1" and crc32 = x"CBF43926" and crc8 = x"F4"
      report "check values wrong" severity error;
    wait;
  end process;

  process
    variable lfsr : std_ulogic_vector(8 downto 0) := "111111111";
    variable sent : std_ulogic_vector(0 to 63);
    variable ones, errors : natural := 0;
  begin
    for i in 0 to 63 loop
      -- long runs of zeros then a prbs9 tail
      if i < 32 then
        plain <= '0';
      else
        plain <= lfsr(8);
        lfsr := lfsr(7 downto 0) & (lfsr(8) xor lfsr(4));
      end if;
      wait until rising_edge(clk);
      sent(i) := plain;
      if scr = '1' then
        ones := ones + 1;
      end if;
      -- the descrambler is synchronised once its register is full
      if i >= 7 and recovered /= plain then
        errors := errors + 1;
      end if;
      wait until falling_edge(clk);
    end loop;
    report "scrambler: ones on the line " & integer'image(ones) & "/64, descrambler errors "
      & integer'image(errors);
    running <= false;
    wait;
  end process;
end architecture;
