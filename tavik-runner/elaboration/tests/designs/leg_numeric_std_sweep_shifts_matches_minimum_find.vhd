library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant clean : std_ulogic_vector(0 to 3) := "01LH";

  function nth(values : std_ulogic_vector; len, k : natural) return std_ulogic_vector is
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

  procedure fold(h : inout natural; v : std_ulogic) is
  begin
    h := (h * 31 + std_ulogic'pos(v) + 1) mod 1000003;
  end procedure;

  procedure fold(h : inout natural; i : integer) is
  begin
    h := (h * 131 + i + 1000) mod 1000003;
  end procedure;

  procedure fold(h : inout natural; s : string) is
  begin
    for i in s'range loop
      h := (h * 31 + character'pos(s(i))) mod 1000003;
    end loop;
  end procedure;
begin
  process
    variable hs, hm, hf, hl : natural;
    variable u : unsigned(3 downto 0);
    variable s : signed(3 downto 0);
    variable ua : unsigned(1 to 4);
  begin
    for la in 1 to 4 loop
      hs := 0; hm := 0; hf := 0; hl := 0;
      for ka in 0 to 4 ** la - 1 loop
        for n in -5 to 5 loop
          fold(hs, std_ulogic_vector(unsigned(nth(clean, la, ka)) sll n));
          fold(hs, std_ulogic_vector(unsigned(nth(clean, la, ka)) srl n));
          fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) sla n));
          fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) sra n));
          fold(hs, std_ulogic_vector(unsigned(nth(clean, la, ka)) rol n));
          fold(hs, std_ulogic_vector(signed(nth(clean, la, ka)) ror n));
          fold(hs, nth(clean, la, ka) sll n);
          fold(hs, nth(clean, la, ka) rol n);
          fold(hs, nth(clean, la, ka) srl n);
        end loop;
        for kb in 0 to 4 ** la - 1 loop
          fold(hm, unsigned(nth(clean, la, ka)) ?< unsigned(nth(clean, la, kb)));
          fold(hm, signed(nth(clean, la, ka)) ?>= signed(nth(clean, la, kb)));
          fold(hm, signed(nth(clean, la, ka)) ?/= signed(nth(clean, la, kb)));
          fold(hm, std_ulogic_vector(minimum(signed(nth(clean, la, ka)), signed(nth(clean, la, kb)))));
          fold(hm, std_ulogic_vector(maximum(unsigned(nth(clean, la, ka)), unsigned(nth(clean, la, kb)))));
          fold(hl, std_ulogic_vector(unsigned(nth(clean, la, ka)) and unsigned(nth(clean, la, kb))));
          fold(hl, std_ulogic_vector(signed(nth(clean, la, ka)) xnor signed(nth(clean, la, kb))));
        end loop;
        fold(hf, find_leftmost(unsigned(nth(clean, la, ka)), '1'));
        fold(hf, find_rightmost(signed(nth(clean, la, ka)), '0'));
        fold(hf, std_ulogic_vector(minimum(unsigned(nth(clean, la, ka)), unsigned'("010"))));
        fold(hf, to_hstring(signed(nth(clean, la, ka))));
        fold(hf, to_ostring(unsigned(nth(clean, la, ka))));
        fold(hf, std_ulogic_vector(-signed(nth(clean, la, ka))));
        fold(hf, std_ulogic_vector(abs signed(nth(clean, la, ka))));
        fold(hf, std_ulogic_vector(not unsigned(nth(clean, la, ka))));
        fold(hf, and unsigned(nth(clean, la, ka)));
        fold(hf, xor signed(nth(clean, la, ka)));
        fold(hf, to_stdulogicvector(to_bitvector(nth(clean, la, ka), '1')));
      end loop;
      report "length " & integer'image(la) & " shifts " & integer'image(hs) & " matches " & integer'image(hm)
        & " logic " & integer'image(hl) & " others " & integer'image(hf);
    end loop;
    u := "1010";
    ua := "1100";
    report "find_leftmost(1010,'1') " & integer'image(find_leftmost(u, '1'))
      & " find_rightmost(1010,'1') " & integer'image(find_rightmost(u, '1'))
      & " find_leftmost(1010,'Z') " & integer'image(find_leftmost(u, 'Z'));
    report "ascending find_leftmost " & integer'image(find_leftmost(ua, '0')) & " shift " & to_string(ua sll 1);
    s := "1001";
    report "sla 1 " & to_string(s sla 1) & " sra -1 " & to_string(s sra -1) & " abs " & to_string(abs s)
      & " -1000 " & to_string(-signed'("1000"));
    report "?= with dash " & std_ulogic'image(unsigned'("1-0") ?= unsigned'("110"));
    report "?< with dash " & std_ulogic'image(unsigned'("1-0") ?< unsigned'("110"));
    wait;
  end process;
end architecture;
