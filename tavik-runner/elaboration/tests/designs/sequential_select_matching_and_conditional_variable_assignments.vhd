library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal op : std_logic_vector(2 downto 0) := "000";
  signal y, z : std_logic_vector(3 downto 0);
  signal w : integer;
begin
  process
    variable v : integer;
    variable s : std_logic_vector(3 downto 0);
    variable m : std_ulogic;
  begin
    for i in 0 to 9 loop
      op <= std_logic_vector(to_unsigned(i mod 8, 3));
      if i = 8 then op <= "1-X"; end if;
      if i = 9 then op <= "0Z1"; end if;
      wait for 1 ns;
      with op select?
        y <= "0001" when "000",
             "0010" when "001",
             "1100" when "01-",
             "1111" when "1--",
             "XXXX" when others;
      with op select
        v := 1 when "000" | "111",
             2 when "010",
             -1 when others;
      s := "1010" when op(0) = '1' else "0101" when op(1) = '1' else "0000";
      z <= s after 1 ns when op /= "000" else unaffected;
      w <= 5 when op ?= "1-0" else 6;
      m := op ?= "1-1";
      case? op is
        when "00-" => report "case? 00-";
        when "1-1" => report "case? 1-1";
        when "-10" => report "case? -10";
        when others => report "case? others";
      end case?;
      wait for 0 ns;
      report integer'image(i) & " op=" & to_string(op) & " y=" & to_string(y) & " v=" & integer'image(v) &
             " s=" & to_string(s) & " w=" & integer'image(w) & " m=" & std_ulogic'image(m) &
             " lt=" & std_ulogic'image(unsigned(op) ?< "100") & std_ulogic'image(op ?/= "011") &
             std_ulogic'image(unsigned(op) ?>= "011");
    end loop;
    wait for 2 ns;
    report "z=" & to_string(z);
    wait;
  end process;
end;
