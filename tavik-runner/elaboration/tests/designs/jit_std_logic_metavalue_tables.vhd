library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  constant VALS : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
  function mix(seed : natural; w : positive) return std_ulogic_vector is
    variable r : std_ulogic_vector(w - 1 downto 0);
    variable s : natural := seed;
  begin
    for i in r'range loop
      s := (s * 5 + 3) mod 9;
      r(i) := VALS(s);
    end loop;
    return r;
  end function;
begin
  process
    variable a, b : std_ulogic_vector(11 downto 0);
    variable ua, ub : unsigned(11 downto 0);
    variable l : std_logic_vector(63 downto 0);
    variable cnt : natural := 0;
  begin
    for i in 0 to 8 loop
      for j in 0 to 8 loop
        a := (others => VALS(i));
        b := (others => VALS(j));
        report std_ulogic'image(VALS(i)) & std_ulogic'image(VALS(j)) & " and=" & to_string(a(0 downto 0) and b(0 downto 0)) & " or=" & to_string(a(1 downto 0) or b(1 downto 0))
          & " xor=" & to_string(a xor b)(1) & " nand=" & std_ulogic'image(a(3) nand b(3)) & " nor=" & to_string(a(4 downto 4) nor b(4 downto 4))
          & " xnor=" & to_string(a(5) xnor b(5)) & " not=" & to_string(not a(0)) & " match=" & boolean'image(std_match(a, b))
          & " q=" & to_string(a ?= b) & " x01=" & to_string(to_x01(a(0))) & " ux01=" & to_string(to_ux01(b(0)));
      end loop;
    end loop;
    for k in 0 to 11 loop
      ua := unsigned(mix(k, 12));
      ub := unsigned(mix(k + 7, 12));
      if k mod 3 = 0 then ua := to_unsigned(k * 100, 12); end if;
      if k mod 4 = 1 then ub := to_unsigned(k * 33, 12); end if;
      report "k=" & integer'image(k) & " ua=" & to_string(ua) & " ub=" & to_string(ub)
        & " sum=" & to_string(ua + ub) & " lt=" & boolean'image(ua < ub) & " eq=" & boolean'image(ua = ub)
        & " int=" & integer'image(to_integer(ua)) & " to01=" & to_string(to_01(ua, '1'));
    end loop;
    l := (others => 'H');
    l(7 downto 0) := "LLHH01ZX";
    report to_string(to_x01(l)) & " " & to_hstring(l) & " " & to_string(l(7 downto 0) and x"F0") & " " & to_string(is_x(l)) & " " & to_string(is_x(l(63 downto 8)));
    wait;
  end process;
end;
