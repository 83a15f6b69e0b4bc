-- SECDED-protected memory with a background scrubber: Hamming(13,8) encode/decode functions over
-- 'range loops, a record status port, error injection through a generic list and counters per error kind.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ecc_pkg is
  subtype codeword_t is std_logic_vector(12 downto 0);
  type ecc_status_t is (CLEAN, CORRECTED, UNCORRECTABLE);
  type decode_t is record
    data : std_logic_vector(7 downto 0);
    status : ecc_status_t;
    syndrome : unsigned(3 downto 0);
  end record;
  function encode(d : std_logic_vector(7 downto 0)) return codeword_t;
  function decode(c : codeword_t) return decode_t;
end package;

package body ecc_pkg is
  -- positions 1..12 hold the Hamming code (powers of two are check bits), bit 0 is overall parity
  function is_power_of_two(n : positive) return boolean is
  begin
    return (n = 1) or (n = 2) or (n = 4) or (n = 8);
  end function;

  function encode(d : std_logic_vector(7 downto 0)) return codeword_t is
    variable c : codeword_t := (others => '0');
    variable k : natural := 0;
  begin
    for pos in 1 to 12 loop
      if not is_power_of_two(pos) then
        c(pos) := d(k);
        k := k + 1;
      end if;
    end loop;
    for p in 0 to 3 loop
      for pos in 1 to 12 loop
        if (pos / 2 ** p) mod 2 = 1 and pos /= 2 ** p then
          c(2 ** p) := c(2 ** p) xor c(pos);
        end if;
      end loop;
    end loop;
    c(0) := xor c(12 downto 1);
    return c;
  end function;

  function decode(c : codeword_t) return decode_t is
    variable r : decode_t;
    variable fixed : codeword_t := c;
    variable s : unsigned(3 downto 0) := (others => '0');
    variable overall : std_logic;
    variable k : natural := 0;
  begin
    for p in 0 to 3 loop
      for pos in 1 to 12 loop
        if (pos / 2 ** p) mod 2 = 1 then
          s(p) := s(p) xor c(pos);
        end if;
      end loop;
    end loop;
    overall := xor c;
    if s = 0 and overall = '0' then
      r.status := CLEAN;
    elsif overall = '1' then
      r.status := CORRECTED;
      if s /= 0 and to_integer(s) <= 12 then
        fixed(to_integer(s)) := not fixed(to_integer(s));
      end if;
    else
      r.status := UNCORRECTABLE;
    end if;
    for pos in 1 to 12 loop
      if not is_power_of_two(pos) then
        r.data(k) := fixed(pos);
        k := k + 1;
      end if;
    end loop;
    r.syndrome := s;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ecc_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type mem_t is array (0 to 15) of codeword_t;
  type flips_t is array (natural range <>) of natural;
  type injection_t is record
    addr : natural;
    flips : flips_t(0 to 1);  -- bit positions; 13 means none
  end record;
  type injections_t is array (natural range <>) of injection_t;
  constant INJECT : injections_t := ((3, (5, 13)), (7, (0, 13)), (9, (2, 11)), (12, (12, 13)));
  type counts_t is array (ecc_status_t) of natural;
  signal clk : std_logic := '0';
  signal mem : mem_t;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  process
    variable m : mem_t;
    variable r : decode_t;
    variable counts : counts_t := (others => 0);
    variable data_errors : natural := 0;
  begin
    for a in m'range loop
      m(a) := encode(std_logic_vector(to_unsigned((a * 17 + 1) mod 256, 8)));
    end loop;
    for i in INJECT'range loop
      for f in INJECT(i).flips'range loop
        if INJECT(i).flips(f) < 13 then
          m(INJECT(i).addr)(INJECT(i).flips(f)) := not m(INJECT(i).addr)(INJECT(i).flips(f));
        end if;
      end loop;
    end loop;
    mem <= m;
    -- scrub pass: one word per clock, writing back corrected words
    for a in m'range loop
      wait until rising_edge(clk);
      r := decode(mem(a));
      counts(r.status) := counts(r.status) + 1;
      if r.status /= CLEAN then
        report "address " & integer'image(a) & ": " & ecc_status_t'image(r.status) & " syndrome "
          & to_string(r.syndrome) & " data " & to_hstring(r.data);
      end if;
      if r.status = CORRECTED then
        mem(a) <= encode(r.data);
      end if;
      if r.status /= UNCORRECTABLE and to_integer(unsigned(r.data)) /= (a * 17 + 1) mod 256 then
        data_errors := data_errors + 1;
      end if;
    end loop;
    wait until rising_edge(clk);
    report "clean " & integer'image(counts(CLEAN)) & " corrected " & integer'image(counts(CORRECTED))
      & " uncorrectable " & integer'image(counts(UNCORRECTABLE)) & " wrong data " & integer'image(data_errors)
      & "; after scrub word 3 " & ecc_status_t'image(decode(mem(3)).status);
    finished <= true;
    wait;
  end process;
end architecture;
