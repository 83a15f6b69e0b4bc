library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ecc_pkg is
  subtype data_t is std_ulogic_vector(7 downto 0);
  subtype code_t is std_ulogic_vector(12 downto 0);   -- bit 0 overall parity, 1..12 Hamming
  type dec_t is record
    data      : data_t;
    corrected : boolean;
    double    : boolean;
    syndrome  : unsigned(3 downto 0);
  end record;
  function encode(d : data_t) return code_t;
  function decode(c : code_t) return dec_t;
end package;

package body ecc_pkg is
  function is_pow2(i : natural) return boolean is
  begin
    return i = 1 or i = 2 or i = 4 or i = 8;
  end function;

  function encode(d : data_t) return code_t is
    variable c : code_t := (others => '0');
    variable k : natural := d'low;
    variable p : std_ulogic;
  begin
    for i in 1 to 12 loop
      next when is_pow2(i);
      c(i) := d(k);
      k := k + 1;
    end loop;
    for b in 0 to 3 loop
      p := '0';
      for i in 1 to 12 loop
        if to_unsigned(i, 4)(b) = '1' then p := p xor c(i); end if;
      end loop;
      c(2 ** b) := p;
    end loop;
    c(0) := xor c(12 downto 1);
    return c;
  end function;

  function decode(c : code_t) return dec_t is
    variable r : dec_t := (data => (others => '0'), corrected => false, double => false, syndrome => x"0");
    variable fixed : code_t := c;
    variable k : natural := 0;
    variable overall : std_ulogic;
  begin
    for i in 1 to 12 loop
      if c(i) = '1' then r.syndrome := r.syndrome xor to_unsigned(i, 4); end if;
    end loop;
    overall := xor c;
    if r.syndrome /= 0 and overall = '1' then
      if to_integer(r.syndrome) <= 12 then
        fixed(to_integer(r.syndrome)) := not fixed(to_integer(r.syndrome));
      end if;
      r.corrected := true;
    elsif r.syndrome /= 0 then
      r.double := true;
    elsif overall = '1' then
      r.corrected := true;   -- the overall parity bit itself
    end if;
    for i in 1 to 12 loop
      next when is_pow2(i);
      r.data(k) := fixed(i);
      k := k + 1;
    end loop;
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
begin
  process
    variable c, e : code_t;
    variable r : dec_t;
    variable singles, doubles, bad : natural := 0;
  begin
    for v in 0 to 255 loop
      c := encode(data_t(to_unsigned(v, 8)));
      r := decode(c);
      if r.data /= data_t(to_unsigned(v, 8)) or r.corrected or r.double then bad := bad + 1; end if;
      for i in c'range loop
        e := c;
        e(i) := not e(i);
        r := decode(e);
        if r.corrected and r.data = data_t(to_unsigned(v, 8)) then singles := singles + 1; end if;
        exit when v > 3;
        for j in i + 1 to c'high loop
          e := c;
          e(i) := not e(i);
          e(j) := not e(j);
          if decode(e).double then doubles := doubles + 1; end if;
        end loop;
      end loop;
    end loop;
    c := encode(x"A7");
    report "code " & to_string(c) & " syndrome of flip 6 " & to_string(decode(c xor 13x"40").syndrome);
    report "clean bad " & integer'image(bad) & " singles " & integer'image(singles) & " doubles "
      & integer'image(doubles);
    assert bad = 0 and doubles = 4 * 78 severity failure;
    wait;
  end process;
end architecture;
