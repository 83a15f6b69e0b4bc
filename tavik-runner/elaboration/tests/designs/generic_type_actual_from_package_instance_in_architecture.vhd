-- A coefficient package instantiated in the test bench's architecture gives the array type that a filter
-- entity takes as a generic type; the type's bounds read the instance's generic, which the filter's code
-- reads where the test bench holds the instance, and so does the function given with it.
package coef_gen is
  generic (N : positive; SCALE : integer);
  type coefs_t is array (0 to N - 1) of integer;
  function design(k : integer) return coefs_t;
end package;

package body coef_gen is
  function design(k : integer) return coefs_t is
    variable c : coefs_t;
  begin
    for i in c'range loop
      c(i) := SCALE * (k - abs (i - N / 2));
    end loop;
    return c;
  end function;
end package body;

entity fir is
  generic (type coef_array; COEFS : coef_array;
           function tap(c : coef_array; i : natural) return integer;
           function taps(c : coef_array) return natural);
end entity;

architecture rtl of fir is
begin
  process
    type history_t is array (natural range <>) of integer;
    variable x : history_t(0 to taps(COEFS) - 1) := (others => 0);
    variable y : integer;
  begin
    for n in 0 to taps(COEFS) + 1 loop
      if n = 0 then x := 1 & x(0 to x'high - 1); else x := 0 & x(0 to x'high - 1); end if;
      y := 0;
      for i in x'range loop
        y := y + tap(COEFS, i) * x(i);
      end loop;
      report "n=" & integer'image(n) & " y=" & integer'image(y);
    end loop;
    wait;
  end process;
end architecture;

entity tb is end entity;

architecture sim of tb is
  package five is new work.coef_gen generic map (N => 5, SCALE => 3);
  use five.all;
  constant H : coefs_t := design(4);
  constant BIAS : integer := H(0) / 3;
  function pick(c : coefs_t; i : natural) return integer is
  begin
    return c(i) + BIAS;
  end function;
  function count(c : coefs_t) return natural is
  begin
    return c'length;
  end function;
begin
  u : entity work.fir generic map (coef_array => coefs_t, COEFS => H, tap => pick, taps => count);
end architecture;
