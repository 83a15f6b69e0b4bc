library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc32_byte is
  port (clk, rst, en : in std_logic; din : in std_logic_vector(7 downto 0);
        crc_out : out std_logic_vector(31 downto 0));
end entity;
architecture rtl of crc32_byte is
  constant POLY : std_logic_vector(31 downto 0) := x"EDB88320";
  signal crc : std_logic_vector(31 downto 0) := (others => '1');
  function next_crc(c : std_logic_vector(31 downto 0); d : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable r : std_logic_vector(31 downto 0) := c;
  begin
    r(7 downto 0) := r(7 downto 0) xor d;
    for i in 0 to 7 loop
      if r(0) = '1' then
        r := ('0' & r(31 downto 1)) xor POLY;
      else
        r := '0' & r(31 downto 1);
      end if;
    end loop;
    return r;
  end function;
begin
  crc_out <= not crc;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then crc <= (others => '1');
      elsif en = '1' then crc <= next_crc(crc, din);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity lfsr is
  generic (WIDTH : positive := 16; TAPS : std_logic_vector; SEED : std_logic_vector);
  port (clk, rst, step : in std_logic; q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;
architecture rtl of lfsr is
  signal r : std_logic_vector(WIDTH - 1 downto 0);
begin
  assert TAPS'length = WIDTH report "taps width" severity failure;
  q <= r;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then r <= SEED;
      elsif step = '1' then
        -- Galois form, shift right
        if r(0) = '1' then r <= ('0' & r(WIDTH - 1 downto 1)) xor TAPS;
        else r <= '0' & r(WIDTH - 1 downto 1); end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal en : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal crc : std_logic_vector(31 downto 0);
  signal lq : std_logic_vector(15 downto 0);
  signal l8 : std_logic_vector(7 downto 0);
  signal step : std_logic := '0';
  signal stop : boolean := false;
  procedure feed(constant s : string; signal d : out std_logic_vector(7 downto 0); signal e : out std_logic; signal c : in std_logic) is
  begin
    for i in s'range loop
      d <= std_logic_vector(to_unsigned(character'pos(s(i)), 8));
      e <= '1';
      wait until rising_edge(c);
    end loop;
    e <= '0';
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  u_crc : entity work.crc32_byte port map (clk, rst, en, din, crc);
  u_l16 : entity work.lfsr generic map (16, x"B400", x"ACE1") port map (clk, rst, step, lq);
  u_l8 : entity work.lfsr generic map (WIDTH => 8, TAPS => "10111000", SEED => x"01") port map (clk => clk, rst => rst, step => step, q => l8);

  process
    type vec_t is record
      msg : string(1 to 43);
      len : natural;
      crc : std_logic_vector(31 downto 0);
    end record;
    type vecs_t is array (positive range <>) of vec_t;
    constant VECS : vecs_t := (
      ("123456789                                  ", 9, x"CBF43926"),
      ("The quick brown fox jumps over the lazy dog", 43, x"414FA339"),
      ("a                                          ", 1, x"E8B7BE43"),
      ("abc                                        ", 3, x"352441C2"));
    variable period, period8 : natural := 0;
    variable seen : std_logic_vector(15 downto 0);
    variable ones : natural := 0;
  begin
    wait until rising_edge(clk);
    for v in VECS'range loop
      rst <= '1';
      wait until rising_edge(clk);
      rst <= '0';
      feed(VECS(v).msg(1 to VECS(v).len), din, en, clk);
      wait for 1 ns;
      assert crc = VECS(v).crc report "crc of vector " & integer'image(v) & " = " & to_hstring(crc) & " expected " & to_hstring(VECS(v).crc) severity error;
      report "crc(" & VECS(v).msg(1 to VECS(v).len) & ") = " & to_hstring(crc);
    end loop;
    -- LFSR periods
    rst <= '1'; wait until rising_edge(clk); rst <= '0'; step <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    seen := lq;
    loop
      wait until rising_edge(clk);
      wait for 1 ns;
      period := period + 1;
      if l8 = x"01" and period8 = 0 then period8 := period; end if;
      if lq(0) = '1' then ones := ones + 1; end if;
      exit when lq = seen or period > 70000;
    end loop;
    report "lfsr16 period " & integer'image(period) & " lfsr8 period " & integer'image(period8) & " ones " & integer'image(ones);
    stop <= true;
    std.env.finish;
  end process;
end architecture;
