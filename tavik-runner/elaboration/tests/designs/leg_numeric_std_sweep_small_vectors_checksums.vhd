library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type codes_t is array (natural range <>) of std_ulogic;
  constant clean : codes_t := ('0', '1', 'L', 'H');
  constant meta : codes_t := ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');

  -- The vector of `len` elements whose digits in base values'length are `k`.
  function nth(values : codes_t; len, k : natural) return std_ulogic_vector is
    variable r : std_ulogic_vector(len - 1 downto 0);
    variable n : natural := k;
  begin
    for i in 0 to len - 1 loop
      r(i) := values(values'low + n mod values'length);
      n := n / values'length;
    end loop;
    return r;
  end function;

  procedure fold(h : inout natural; v : std_ulogic_vector) is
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
begin
  process
    variable hu, hs, hr, hi, hm : natural;
    variable a, b : std_ulogic_vector(2 downto 0);
    variable count : natural;
  begin
    for la in 1 to 3 loop
      for lb in 1 to 3 loop
        hu := 0; hs := 0; hr := 0; count := 0;
        for ka in 0 to clean'length ** la - 1 loop
          for kb in 0 to clean'length ** lb - 1 loop
            count := count + 1;
            fold(hu, std_ulogic_vector(unsigned(nth(clean, la, ka)) + unsigned(nth(clean, lb, kb))));
            fold(hu, std_ulogic_vector(unsigned(nth(clean, la, ka)) - unsigned(nth(clean, lb, kb))));
            fold(hu, std_ulogic_vector(unsigned(nth(clean, la, ka)) * unsigned(nth(clean, lb, kb))));
            fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) + signed(nth(clean, lb, kb))));
            fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) - signed(nth(clean, lb, kb))));
            fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) * signed(nth(clean, lb, kb))));
            fold(hr, unsigned(nth(clean, la, ka)) < unsigned(nth(clean, lb, kb)));
            fold(hr, unsigned(nth(clean, la, ka)) = unsigned(nth(clean, lb, kb)));
            fold(hr, signed(nth(clean, la, ka)) >= signed(nth(clean, lb, kb)));
            fold(hr, signed(nth(clean, la, ka)) /= signed(nth(clean, lb, kb)));
            if to_integer(unsigned(nth(clean, lb, kb))) /= 0 then
              fold(hu, std_ulogic_vector(unsigned(nth(clean, la, ka)) / unsigned(nth(clean, lb, kb))));
              fold(hu, std_ulogic_vector(unsigned(nth(clean, la, ka)) rem unsigned(nth(clean, lb, kb))));
              fold(hu, std_ulogic_vector(unsigned(nth(clean, la, ka)) mod unsigned(nth(clean, lb, kb))));
              fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) / signed(nth(clean, lb, kb))));
              fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) rem signed(nth(clean, lb, kb))));
              fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) mod signed(nth(clean, lb, kb))));
            end if;
          end loop;
        end loop;
        report "lengths " & integer'image(la) & " " & integer'image(lb) & " pairs " & integer'image(count)
          & " unsigned " & integer'image(hu) & " signed " & integer'image(hs) & " relations " & integer'image(hr);
      end loop;
    end loop;

    for la in 1 to 3 loop
      hi := 0;
      for ka in 0 to clean'length ** la - 1 loop
        for n in 1 to 9 loop
          fold(hi, std_ulogic_vector(unsigned(nth(clean, la, ka)) + n mod 2 ** la));
          fold(hi, std_ulogic_vector(n mod 2 ** la - unsigned(nth(clean, la, ka))));
          fold(hi, std_ulogic_vector(unsigned(nth(clean, la, ka)) / n));
          fold(hi, std_ulogic_vector(unsigned(nth(clean, la, ka)) rem n));
          fold(hi, std_ulogic_vector(signed(nth(clean, la, ka)) mod (n - 5 + boolean'pos(n = 5))));
          fold(hi, std_ulogic_vector(shift_right(signed(nth(clean, la, ka)), n mod 4)));
          fold(hi, std_ulogic_vector(rotate_left(unsigned(nth(clean, la, ka)), n)));
          fold(hi, std_ulogic_vector(resize(signed(nth(clean, la, ka)), n)));
          fold(hi, std_ulogic_vector(resize(unsigned(nth(clean, la, ka)), n mod 3 + 1)));
          fold(hi, unsigned(nth(clean, la, ka)) > n);
          fold(hi, signed(nth(clean, la, ka)) <= n - 5);
        end loop;
      end loop;
      report "length " & integer'image(la) & " with integers " & integer'image(hi);
    end loop;

    for la in 1 to 2 loop
      hm := 0;
      for ka in 0 to meta'length ** la - 1 loop
        for kb in 0 to meta'length - 1 loop
          a(la - 1 downto 0) := nth(meta, la, ka);
          b(0 downto 0) := nth(meta, 1, kb);
          fold(hm, std_ulogic_vector(unsigned(a(la - 1 downto 0)) + unsigned(b(0 downto 0))));
          fold(hm, std_ulogic_vector(signed(a(la - 1 downto 0)) * signed(b(0 downto 0))));
          fold(hm, std_ulogic_vector'(0 => (unsigned(a(la - 1 downto 0)) ?= unsigned(b(0 downto 0)))));
          fold(hm, std_match(unsigned(a(la - 1 downto 0)), unsigned(nth(meta, la, kb))));
          fold(hm, std_ulogic_vector(to_01(unsigned(a(la - 1 downto 0)), 'W')));
          fold(hm, std_ulogic_vector(shift_left(unsigned(a(la - 1 downto 0)), 1)));
          fold(hm, std_ulogic_vector(resize(signed(a(la - 1 downto 0)), 3)));
        end loop;
      end loop;
      report "metavalues length " & integer'image(la) & " " & integer'image(hm);
    end loop;
    wait;
  end process;
end architecture;
