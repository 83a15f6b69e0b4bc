library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
  constant clean : std_logic_vector(0 to 3) := "01LH";

  function nth(len, k : natural) return std_logic_vector is
    variable r : std_logic_vector(len - 1 downto 0);
    variable n : natural := k;
  begin
    for i in 0 to len - 1 loop
      r(i) := clean(n mod 4);
      n := n / 4;
    end loop;
    return r;
  end function;

  procedure fold(h : inout natural; v : std_logic_vector) is
  begin
    h := (h * 7 + v'length) mod 1000003;
    for i in v'range loop
      h := (h * 31 + std_ulogic'pos(v(i)) + 1) mod 1000003;
    end loop;
  end procedure;

  procedure fold(h : inout natural; b : boolean) is
  begin
    h := (h * 3 + boolean'pos(b) + 1) mod 1000003;
  end procedure;

  procedure fold(h : inout natural; i : integer) is
  begin
    h := (h * 131 + i + 1000) mod 1000003;
  end procedure;
begin
  process
    variable h1, h2, h3 : natural;
    variable a, b : std_logic_vector(2 downto 0);
  begin
    for la in 1 to 3 loop
      for lb in 1 to 3 loop
        h1 := 0; h2 := 0; h3 := 0;
        for ka in 0 to 4 ** la - 1 loop
          for kb in 0 to 4 ** lb - 1 loop
            fold(h1, unsigned(nth(la, ka)) + unsigned(nth(lb, kb)));
            fold(h1, unsigned(nth(la, ka)) - signed(nth(lb, kb)));
            fold(h1, signed(nth(la, ka)) * unsigned(nth(lb, kb)));
            fold(h1, signed(nth(la, ka)) * signed(nth(lb, kb)));
            fold(h2, unsigned(nth(la, ka)) < signed(nth(lb, kb)));
            fold(h2, signed(nth(la, ka)) = unsigned(nth(lb, kb)));
            fold(h2, unsigned(nth(la, ka)) >= unsigned(nth(lb, kb)));
            fold(h2, signed(nth(la, ka)) /= signed(nth(lb, kb)));
            fold(h3, std_logic_vector(shl(unsigned(nth(la, ka)), unsigned(nth(lb, kb)))));
            fold(h3, std_logic_vector(shr(signed(nth(la, ka)), unsigned(nth(lb, kb)))));
          end loop;
          fold(h3, conv_integer(signed(nth(la, ka))));
          fold(h3, conv_integer(unsigned(nth(la, ka))));
          fold(h3, std_logic_vector(conv_signed(unsigned(nth(la, ka)), lb + 1)));
          fold(h3, std_logic_vector(conv_unsigned(signed(nth(la, ka)), lb)));
          fold(h3, ext(nth(la, ka), lb + 1));
          fold(h3, sxt(nth(la, ka), lb + 1));
          fold(h3, -signed(nth(la, ka)));
          fold(h3, abs signed(nth(la, ka)));
          fold(h3, unsigned(nth(la, ka)) + lb);
          fold(h3, signed(nth(la, ka)) - lb);
          fold(h3, unsigned(nth(la, ka)) > lb);
          fold(h3, signed(nth(la, ka)) < -lb);
        end loop;
        report "lengths " & integer'image(la) & " " & integer'image(lb) & " arithmetic " & integer'image(h1)
          & " relations " & integer'image(h2) & " shifts and conversions " & integer'image(h3);
      end loop;
    end loop;
    for n in -9 to 9 loop
      h1 := 0;
      for w in 1 to 5 loop
        fold(h1, conv_std_logic_vector(n, w));
        fold(h1, std_logic_vector(conv_signed(n, w)));
        fold(h1, std_logic_vector(conv_unsigned(n, w)));
      end loop;
      report "integer " & integer'image(n) & " " & integer'image(h1);
    end loop;
    wait;
  end process;
end architecture;
