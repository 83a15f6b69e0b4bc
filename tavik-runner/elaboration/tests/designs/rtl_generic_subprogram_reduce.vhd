-- Generic subprograms used by RTL helpers: a generic maximum over any
-- type with "<", a generic fold over an array type, instantiated for
-- unsigned words and for an enumeration of priorities.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package reduce_pkg is
  function max_of generic (type T; function "<" (a, b : T) return boolean is <>)
    parameter (a, b : T) return T;

  type word_array is array (natural range <>) of unsigned(7 downto 0);
  function fold generic (type acc_t; function step (acc : acc_t; w : unsigned(7 downto 0)) return acc_t)
    parameter (ws : word_array; init : acc_t) return acc_t;

  type prio_t is (low, normal, high, urgent);
end package;

package body reduce_pkg is
  function max_of generic (type T; function "<" (a, b : T) return boolean is <>)
    parameter (a, b : T) return T is
  begin
    if a < b then
      return b;
    end if;
    return a;
  end function;

  function fold generic (type acc_t; function step (acc : acc_t; w : unsigned(7 downto 0)) return acc_t)
    parameter (ws : word_array; init : acc_t) return acc_t is
    variable acc : acc_t := init;
  begin
    for i in ws'range loop
      acc := step(acc, ws(i));
    end loop;
    return acc;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.reduce_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  function max_word is new max_of generic map (T => unsigned(7 downto 0));
  function max_prio is new max_of generic map (T => prio_t);
  function max_int is new max_of generic map (T => integer);

  function add_word (acc : natural; w : unsigned(7 downto 0)) return natural is
  begin
    return acc + to_integer(w);
  end function;
  function xor_word (acc : unsigned(7 downto 0); w : unsigned(7 downto 0)) return unsigned is
  begin
    return acc xor w;
  end function;
  function sum is new fold generic map (acc_t => natural, step => add_word);
  function parity is new fold generic map (acc_t => unsigned(7 downto 0), step => xor_word);

  constant DATA : word_array := (x"12", x"F0", x"33", x"81", x"7E");
  signal clk : std_logic := '0';
  signal best : unsigned(7 downto 0) := (others => '0');
  signal level : prio_t := low;
begin
  process
    type prio_list is array (natural range <>) of prio_t;
    constant REQS : prio_list := (normal, low, urgent, high);
    variable m : unsigned(7 downto 0) := x"00";
    variable p : prio_t := low;
  begin
    for i in DATA'range loop
      m := max_word(m, DATA(i));
    end loop;
    for i in REQS'range loop
      p := max_prio(p, REQS(i));
    end loop;
    best <= m;
    level <= p;
    wait for 1 ns;
    report "max word " & to_hstring(best) & " max prio " & prio_t'image(level)
      & " max int " & integer'image(max_int(-5, -9));
    report "sum " & integer'image(sum(DATA, 0)) & " xor " & to_hstring(parity(DATA, x"00"));
    wait;
  end process;
end architecture;
