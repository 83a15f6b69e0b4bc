-- A SECDED (Hamming plus overall parity) protected memory: a (39,32) encoder and a decoder computing
-- the syndrome, correcting any single-bit error and flagging double-bit errors, in front of a RAM
-- whose bench can flip stored bits; a scrubber process walks the memory rewriting corrected words.
-- The bench injects single, double and check-bit errors and checks correction, flags and counters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package secded_pkg is
  constant DATA_BITS : positive := 32;
  constant CHECK_BITS : positive := 7;        -- six Hamming bits plus overall parity
  subtype data_t is std_logic_vector(DATA_BITS - 1 downto 0);
  subtype code_t is std_logic_vector(DATA_BITS + CHECK_BITS - 1 downto 0);
  type status_t is (CLEAN, CORRECTED, UNCORRECTABLE);
  type decoded_t is record
    data : data_t;
    status : status_t;
    syndrome : natural range 0 to 63;
  end record;
  function encode(d : data_t) return code_t;
  function decode(c : code_t) return decoded_t;
end package;

package body secded_pkg is
  -- Code word positions 1..38 (Hamming layout, powers of two hold check bits) and bit 0 the overall
  -- parity; data bits fill the positions that are not powers of two, in order.
  function is_power_of_two(n : positive) return boolean is
  begin
    return (to_unsigned(n, 8) and to_unsigned(n - 1, 8)) = 0;
  end function;

  function encode(d : data_t) return code_t is
    variable c : code_t := (others => '0');
    variable k : natural := 0;
    variable p : std_logic;
  begin
    for pos in 1 to code_t'high loop
      if not is_power_of_two(pos) then
        c(pos) := d(k);
        k := k + 1;
      end if;
    end loop;
    for b in 0 to 5 loop
      p := '0';
      for pos in 1 to code_t'high loop
        if (to_unsigned(pos, 8)(b)) = '1' and not is_power_of_two(pos) then
          p := p xor c(pos);
        end if;
      end loop;
      c(2 ** b) := p;
    end loop;
    c(0) := xor c(code_t'high downto 1);
    return c;
  end function;

  function decode(c : code_t) return decoded_t is
    variable r : decoded_t;
    variable fixed : code_t := c;
    variable s : unsigned(5 downto 0) := (others => '0');
    variable overall : std_logic;
    variable k : natural := 0;
  begin
    for pos in 1 to code_t'high loop
      if c(pos) = '1' then
        s := s xor to_unsigned(pos, 6);
      end if;
    end loop;
    overall := xor c;
    r.syndrome := to_integer(s);
    if s = 0 and overall = '0' then
      r.status := CLEAN;
    elsif overall = '1' then
      -- an odd number of flips: a single error at position s (s = 0: the parity bit itself)
      r.status := CORRECTED;
      if to_integer(s) <= code_t'high then
        fixed(to_integer(s)) := not fixed(to_integer(s));
      else
        r.status := UNCORRECTABLE;
      end if;
    else
      r.status := UNCORRECTABLE;
    end if;
    for pos in 1 to code_t'high loop
      if not is_power_of_two(pos) then
        r.data(k) := fixed(pos);
        k := k + 1;
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.secded_pkg.all;

entity ecc_ram is
  generic (WORDS : positive);
  port (clk : in std_logic;
        we : in std_logic; addr : in natural range 0 to WORDS - 1; wdata : in data_t;
        rdata : out data_t; status : out status_t;
        flip_en : in std_logic; flip_addr : in natural range 0 to WORDS - 1; flip_mask : in code_t;
        corrected_count, fatal_count : out natural);
end entity;

architecture rtl of ecc_ram is
  type store_t is array (0 to WORDS - 1) of code_t;
  signal store : store_t := (others => encode((others => '0')));
  signal scrub_addr : natural range 0 to WORDS - 1 := 0;
  signal n_corr, n_fatal : natural := 0;
begin
  corrected_count <= n_corr;
  fatal_count <= n_fatal;

  process (clk)
    variable d, sd : decoded_t;
  begin
    if rising_edge(clk) then
      d := decode(store(addr));
      rdata <= d.data;
      status <= d.status;
      -- the scrubber takes the cycles without a write, rewriting a word it could correct
      sd := decode(store(scrub_addr));
      if we = '1' then
        store(addr) <= encode(wdata);
      elsif sd.status = CORRECTED then
        store(scrub_addr) <= encode(sd.data);
        n_corr <= n_corr + 1;
      elsif sd.status = UNCORRECTABLE and scrub_addr /= addr then
        n_fatal <= n_fatal + 1;
      end if;
      scrub_addr <= (scrub_addr + 1) mod WORDS;
      if flip_en = '1' then
        store(flip_addr) <= store(flip_addr) xor flip_mask;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.secded_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant WORDS : positive := 8;
  signal clk, we, flip_en : std_logic := '0';
  signal addr, flip_addr : natural range 0 to WORDS - 1 := 0;
  signal wdata, rdata : data_t := (others => '0');
  signal status : status_t;
  signal flip_mask : code_t := (others => '0');
  signal n_corr, n_fatal : natural;
  signal stop : boolean := false;

  function pattern(i : natural) return data_t is
  begin
    return std_logic_vector(to_unsigned(16#9E3779B9# mod 2 ** 30 + i * 7919, 32));
  end function;

  function bit_mask(positions : integer_vector) return code_t is
    variable m : code_t := (others => '0');
  begin
    for i in positions'range loop
      m(positions(i)) := '1';
    end loop;
    return m;
  end function;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.ecc_ram generic map (WORDS)
    port map (clk, we, addr, wdata, rdata, status, flip_en, flip_addr, flip_mask, n_corr, n_fatal);

  process
    variable errors : natural := 0;
    variable d : decoded_t;

    procedure expect_read(a : natural; want : data_t; st : status_t) is
    begin
      addr <= a;
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      if rdata /= want or status /= st then
        errors := errors + 1;
        report "word " & integer'image(a) & ": " & to_hstring(rdata) & " " & status_t'image(status)
               & ", expected " & to_hstring(want) & " " & status_t'image(st) severity error;
      end if;
    end procedure;

    procedure flip(a : natural; positions : integer_vector) is
    begin
      flip_en <= '1';
      flip_addr <= a;
      flip_mask <= bit_mask(positions);
      wait until rising_edge(clk);
      flip_en <= '0';
    end procedure;
  begin
    -- the code on its own: every single flip corrected, every double flip detected
    for pos in 0 to code_t'high loop
      d := decode(encode(pattern(3)) xor bit_mask((0 => pos)));
      assert d.status = CORRECTED and d.data = pattern(3)
        report "single flip at " & integer'image(pos) & " not corrected" severity error;
      d := decode(encode(pattern(3)) xor bit_mask((pos, (pos + 5) mod 39)));
      assert d.status = UNCORRECTABLE report "double flip at " & integer'image(pos) & " missed" severity error;
    end loop;

    wait until rising_edge(clk);
    for i in 0 to WORDS - 1 loop
      we <= '1';
      addr <= i;
      wdata <= pattern(i);
      wait until rising_edge(clk);
    end loop;
    we <= '0';
    expect_read(2, pattern(2), CLEAN);
    flip(5, (0 => 17));
    expect_read(5, pattern(5), CORRECTED);
    flip(6, (0 => 8));                      -- a check bit
    expect_read(6, pattern(6), CORRECTED);
    flip(1, (3, 30));
    addr <= 1;
    wait until rising_edge(clk);
    wait until falling_edge(clk);
    assert status = UNCORRECTABLE report "double error not flagged" severity error;
    -- let the scrubber pass over all words twice
    addr <= 0;
    for i in 1 to 2 * WORDS loop
      wait until rising_edge(clk);
    end loop;
    expect_read(5, pattern(5), CLEAN);
    expect_read(6, pattern(6), CLEAN);
    report "ecc: " & integer'image(n_corr) & " words scrubbed, " & integer'image(n_fatal)
           & " uncorrectable sightings, " & integer'image(errors) & " errors";
    assert n_corr = 2 report "scrub count" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
