-- ChaCha20 block function: a quarter-round package, a clocked core doing one double round per cycle,
-- and a bench checking the quarter-round and block test vectors of RFC 7539 (2.1.1 and 2.3.2).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package chacha_pkg is
  subtype word is unsigned(31 downto 0);
  type words is array (natural range <>) of word;
  subtype state_t is words(0 to 15);
  type quad is record
    a, b, c, d : word;
  end record;

  function quarter(q : quad) return quad;
  procedure qround(variable s : inout state_t; a, b, c, d : natural);
  function double_round(s : state_t) return state_t;
  function init_state(key : words(0 to 7); counter : word; nonce : words(0 to 2)) return state_t;
  function hex(w : word) return string;
end package;

package body chacha_pkg is
  function quarter(q : quad) return quad is
    variable r : quad := q;
  begin
    r.a := r.a + r.b; r.d := rotate_left(r.d xor r.a, 16);
    r.c := r.c + r.d; r.b := rotate_left(r.b xor r.c, 12);
    r.a := r.a + r.b; r.d := rotate_left(r.d xor r.a, 8);
    r.c := r.c + r.d; r.b := rotate_left(r.b xor r.c, 7);
    return r;
  end function;

  procedure qround(variable s : inout state_t; a, b, c, d : natural) is
    variable q : quad;
  begin
    q := quarter((s(a), s(b), s(c), s(d)));
    s(a) := q.a; s(b) := q.b; s(c) := q.c; s(d) := q.d;
  end procedure;

  function double_round(s : state_t) return state_t is
    variable x : state_t := s;
  begin
    qround(x, 0, 4, 8, 12); qround(x, 1, 5, 9, 13);
    qround(x, 2, 6, 10, 14); qround(x, 3, 7, 11, 15);
    qround(x, 0, 5, 10, 15); qround(x, 1, 6, 11, 12);
    qround(x, 2, 7, 8, 13); qround(x, 3, 4, 9, 14);
    return x;
  end function;

  function init_state(key : words(0 to 7); counter : word; nonce : words(0 to 2)) return state_t is
  begin
    return words'(x"61707865", x"3320646e", x"79622d32", x"6b206574") & key & counter & nonce;
  end function;

  function hex(w : word) return string is
    constant digits : string(1 to 16) := "0123456789abcdef";
    variable r : string(1 to 8);
  begin
    for i in 0 to 7 loop
      r(8 - i) := digits(to_integer(w(4 * i + 3 downto 4 * i)) + 1);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.chacha_pkg.all;

entity chacha_core is
  port (
    clk, rst : in std_ulogic;
    start    : in std_ulogic;
    input    : in state_t;
    busy     : out std_ulogic;
    done     : out std_ulogic;
    output   : out state_t
  );
end entity;

architecture rtl of chacha_core is
  signal work_state, saved : state_t;
  signal rounds            : natural range 0 to 10;
begin
  busy <= '1' when rounds /= 0 else '0';

  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        rounds <= 0;
      elsif rounds = 0 and start = '1' then
        work_state <= input;
        saved      <= input;
        rounds     <= 10;
      elsif rounds /= 0 then
        if rounds = 1 then
          for i in state_t'range loop
            output(i) <= double_round(work_state)(i) + saved(i);
          end loop;
          done <= '1';
        end if;
        work_state <= double_round(work_state);
        rounds     <= rounds - 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.chacha_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, rst, start, busy, done : std_ulogic := '0';
  signal input, output               : state_t := (others => (others => '0'));
  signal running                     : boolean := true;

  constant KEY : words(0 to 7) := (x"03020100", x"07060504", x"0b0a0908", x"0f0e0d0c",
                                   x"13121110", x"17161514", x"1b1a1918", x"1f1e1d1c");
  constant NONCE : words(0 to 2) := (x"09000000", x"4a000000", x"00000000");
  constant EXPECTED : state_t := (
    x"e4e7f110", x"15593bd1", x"1fdd0f50", x"c47120a3", x"c7f4d1c7", x"0368c033", x"9aaa2204", x"4e6cd4c3",
    x"466482d2", x"09aa9f07", x"05d7c214", x"a2028bd9", x"d19c12b5", x"b94e16de", x"e883d0cb", x"4e3c50a2");
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.chacha_core
    port map (clk => clk, rst => rst, start => start, input => input, busy => busy, done => done,
              output => output);

  stimulus : process
    variable q      : quad;
    variable errors : natural := 0;
    variable cycles : natural := 0;
  begin
    q := quarter((x"11111111", x"01020304", x"9b8d6f43", x"01234567"));
    assert q = (x"ea2a92f4", x"cb1cf8ce", x"4581472e", x"5881c4bb")
      report "quarter round gives " & hex(q.a) & " " & hex(q.b) & " " & hex(q.c) & " " & hex(q.d)
      severity error;
    report "quarter round: " & hex(q.a) & " " & hex(q.b) & " " & hex(q.c) & " " & hex(q.d);

    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    input <= init_state(KEY, to_unsigned(1, 32), NONCE);
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    while done /= '1' loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
    end loop;
    for i in state_t'range loop
      if output(i) /= EXPECTED(i) then
        report "word " & integer'image(i) & " is " & hex(output(i)) & ", expected " & hex(EXPECTED(i))
          severity error;
        errors := errors + 1;
      end if;
    end loop;
    report "block done after " & integer'image(cycles) & " cycles, first words " & hex(output(0)) & " "
      & hex(output(1)) & ", last " & hex(output(15));

    -- a second block with the counter advanced differs in every word
    input(12) <= to_unsigned(2, 32);
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait until done = '1';
    for i in state_t'range loop
      if output(i) = EXPECTED(i) then
        errors := errors + 1;
      end if;
    end loop;
    report "second block word 0 " & hex(output(0)) & "; " & integer'image(errors) & " errors";
    running <= false;
    finish;
  end process;
end architecture;
