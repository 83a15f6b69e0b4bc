-- Reed-Solomon RS(15,11) over GF(16) (primitive polynomial x^4 + x + 1, generator roots alpha^1..alpha^4):
-- log and antilog tables built at elaboration, a systematic encoder as a clocked LFSR taking one symbol
-- per cycle, and a decoder function that computes the four syndromes, corrects a single symbol error and
-- flags what it cannot correct. The bench encodes random messages and injects zero, one and two errors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gf16_pkg is
  subtype symbol_t is natural range 0 to 15;
  type symbols_t is array (natural range <>) of symbol_t;
  type table_t is array (0 to 15) of natural;
  function build_exp return table_t;
  function build_log return table_t;
  constant ANTILOG : table_t;
  constant DLOG : table_t;
  function mul(a, b : symbol_t) return symbol_t;
  function div(a, b : symbol_t) return symbol_t;
  function add(a, b : symbol_t) return symbol_t;
  function generator return symbols_t;
  constant GEN : symbols_t(0 to 4);
  type decoded_t is record
    data      : symbols_t(0 to 14);
    corrected : natural;
    failed    : boolean;
  end record;
  function decode(r : symbols_t(0 to 14)) return decoded_t;
end package;

package body gf16_pkg is
  function add(a, b : symbol_t) return symbol_t is
  begin
    return to_integer(to_unsigned(a, 4) xor to_unsigned(b, 4));
  end function;

  function build_exp return table_t is
    variable t : table_t;
    variable x : natural := 1;
  begin
    for i in 0 to 14 loop
      t(i) := x;
      x := x * 2;
      if x >= 16 then
        x := add(x - 16, 3);  -- alpha^4 = alpha + 1
      end if;
    end loop;
    t(15) := 1;
    return t;
  end function;

  function build_log return table_t is
    constant e : table_t := build_exp;
    variable t : table_t := (others => 0);
  begin
    for i in 0 to 14 loop
      t(e(i)) := i;
    end loop;
    return t;
  end function;

  constant ANTILOG : table_t := build_exp;
  constant DLOG : table_t := build_log;

  function mul(a, b : symbol_t) return symbol_t is
  begin
    if a = 0 or b = 0 then
      return 0;
    end if;
    return ANTILOG((DLOG(a) + DLOG(b)) mod 15);
  end function;

  function div(a, b : symbol_t) return symbol_t is
  begin
    assert b /= 0 report "division by zero in GF(16)" severity failure;
    if a = 0 then
      return 0;
    end if;
    return ANTILOG((DLOG(a) - DLOG(b) + 15) mod 15);
  end function;

  -- g(x) = (x - a)(x - a^2)(x - a^3)(x - a^4), coefficients from x^0 to x^4
  function generator return symbols_t is
    variable g    : symbols_t(0 to 4) := (0 => 1, others => 0);
    variable next_g : symbols_t(0 to 4);
  begin
    for root in 1 to 4 loop
      next_g := (others => 0);
      for k in 0 to 4 loop
        if k > 0 then
          next_g(k) := g(k - 1);
        end if;
        next_g(k) := add(next_g(k), mul(g(k), ANTILOG(root)));
      end loop;
      g := next_g;
    end loop;
    return g;
  end function;

  constant GEN : symbols_t(0 to 4) := generator;

  -- r(0) is the coefficient of x^14 (sent first); a syndrome is r evaluated at a root
  function decode(r : symbols_t(0 to 14)) return decoded_t is
    variable s      : symbols_t(1 to 4) := (others => 0);
    variable result : decoded_t := (data => r, corrected => 0, failed => false);
    variable loc    : natural;
    variable e      : symbol_t;
  begin
    for j in 1 to 4 loop
      for i in 0 to 14 loop
        s(j) := add(mul(s(j), ANTILOG(j)), r(i));
      end loop;
    end loop;
    if s = (1 to 4 => 0) then
      return result;
    end if;
    -- one error of value e at power p: s(j) = e * a^(j*p), so s(2)/s(1) = a^p, s(3)/s(2) = a^p too
    if s(1) = 0 or s(2) = 0 or div(s(2), s(1)) /= div(s(3), s(2)) or div(s(3), s(2)) /= div(s(4), s(3)) then
      result.failed := true;
      return result;
    end if;
    loc := DLOG(div(s(2), s(1)));
    e := div(s(1), ANTILOG(loc));
    result.data(14 - loc) := add(r(14 - loc), e);
    result.corrected := 1;
    return result;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.gf16_pkg.all;

-- The systematic encoder: the 11 message symbols pass through while the LFSR divides by g(x); the four
-- parity symbols follow.
entity rs_encoder is
  port (clk, start, valid : in std_ulogic; message_symbol : in symbol_t; parity : out symbols_t(0 to 3));
end entity;

architecture lfsr of rs_encoder is
  signal regs : symbols_t(0 to 3) := (others => 0);
begin
  parity <= (regs(3), regs(2), regs(1), regs(0));

  process (clk)
    variable feedback : symbol_t;
    variable current  : symbols_t(0 to 3);
  begin
    if rising_edge(clk) then
      current := regs;
      if start = '1' then
        current := (others => 0);
      end if;
      if valid = '1' then
        feedback := add(message_symbol, current(3));
        for k in 3 downto 1 loop
          current(k) := add(current(k - 1), mul(feedback, GEN(k)));
        end loop;
        current(0) := mul(feedback, GEN(0));
      end if;
      regs <= current;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use std.env.all;
use work.gf16_pkg.all;

entity tb is
  generic (WORDS : positive := 30);
end entity;

architecture bench of tb is
  signal clk, start, valid : std_ulogic := '0';
  signal message_symbol    : symbol_t := 0;
  signal parity            : symbols_t(0 to 3);
  signal running           : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  enc : entity work.rs_encoder
    port map (clk => clk, start => start, valid => valid, message_symbol => message_symbol, parity => parity);

  process
    variable seed1, seed2 : positive := 5;
    variable r            : real;
    variable codeword     : symbols_t(0 to 14);
    variable received     : symbols_t(0 to 14);
    variable d            : decoded_t;
    variable fixed, flagged, wrong, clean : natural := 0;
    variable p1, p2       : natural;

    impure function random_symbol(low : natural) return natural is
    begin
      uniform(seed1, seed2, r);
      return low + integer(trunc(r * real(16 - low)));
    end function;
  begin
    report "generator " & integer'image(GEN(4)) & " " & integer'image(GEN(3)) & " " & integer'image(GEN(2)) & " "
      & integer'image(GEN(1)) & " " & integer'image(GEN(0)) & ", alpha^7 = " & integer'image(ANTILOG(7));
    for w in 1 to WORDS loop
      for i in 0 to 10 loop
        codeword(i) := random_symbol(0);
        message_symbol <= codeword(i);
        start <= '1' when i = 0 else '0';
        valid <= '1';
        wait until rising_edge(clk);
      end loop;
      valid <= '0';
      wait until rising_edge(clk);
      codeword(11 to 14) := parity;
      if decode(codeword).data /= codeword or decode(codeword).corrected /= 0 then
        wrong := wrong + 1;
      end if;
      received := codeword;
      case w mod 3 is
        when 0 =>
          d := decode(received);
          if d.data = codeword and not d.failed then
            clean := clean + 1;
          end if;
        when 1 =>
          p1 := random_symbol(0) mod 15;
          received(p1) := add(received(p1), random_symbol(1));
          d := decode(received);
          if d.data = codeword and d.corrected = 1 then
            fixed := fixed + 1;
          else
            wrong := wrong + 1;
          end if;
        when others =>
          p1 := random_symbol(0) mod 15;
          p2 := (p1 + 1 + random_symbol(0) mod 14) mod 15;
          received(p1) := add(received(p1), random_symbol(1));
          received(p2) := add(received(p2), random_symbol(1));
          d := decode(received);
          if d.failed then
            flagged := flagged + 1;
          elsif d.data = codeword then
            wrong := wrong + 1;
          end if;
      end case;
    end loop;
    report integer'image(WORDS) & " words: " & integer'image(clean) & " clean, " & integer'image(fixed)
      & " single errors corrected, " & integer'image(flagged) & " double errors flagged, " & integer'image(wrong)
      & " wrong";
    running <= false;
    finish;
  end process;
end architecture;
