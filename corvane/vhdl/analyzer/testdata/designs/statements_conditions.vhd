-- Conditions and assignments in statements: implicit ?? on std_ulogic and bit conditions,
-- aggregates with explicit ranges for unconstrained parameters, constrained function results.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package st1_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  function zero_word return word_t;
  procedure clear (v : out std_logic_vector);
  procedure fill (signal s : out std_logic_vector; b : std_logic);
  function ones (v : std_logic_vector) return std_logic_vector;
end;
package body st1_pkg is
  function zero_word return word_t is
  begin
    return (others => '0');
  end;
  procedure clear (v : out std_logic_vector) is
  begin
    v := (v'range => '0');
  end;
  procedure fill (signal s : out std_logic_vector; b : std_logic) is
  begin
    s <= (s'range => b);
  end;
  function ones (v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range);
  begin
    r := (others => '1');
    return r;
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.st1_pkg.all;
entity st1 is port (clk : in std_logic; valid, flag : in std_logic; b : in bit; o : out word_t); end;
architecture a of st1 is
  signal w : word_t;
begin
  process (clk)
    variable v : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      clear(v);
      fill(w, '1');
      w(3 downto 0) <= (others => '0');
      assert valid report "not valid" severity warning;
      for i in 0 to 3 loop
        next when flag;
        exit when b;
        v(i) := '1';
      end loop;
      while flag and valid loop
        exit;
      end loop;
      if valid and flag then
        o <= zero_word;
      elsif not valid then
        o <= ones(w);
      end if;
      report "tick" severity note;
    end if;
  end process;
end;
