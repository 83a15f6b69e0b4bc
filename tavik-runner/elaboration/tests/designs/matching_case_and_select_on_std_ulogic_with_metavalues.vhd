library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal op : std_ulogic_vector(2 downto 0) := "000";
  signal y, z : integer := 0;
  signal w : std_logic := '0';
  signal sel : std_ulogic := '0';
  function bit_to_sl(b : boolean) return std_ulogic is begin if b then return '1'; else return '0'; end if; end;
begin
  process (all) begin
    case? op is
      when "1--" => y <= 4;
      when "01-" => y <= 2;
      when "001" => y <= 1;
      when "000" => y <= 0;
      when others => y <= -1;
    end case?;
  end process;
  process (all)
    variable v : integer;
  begin
    with op select? v := 10 when "1-1", 20 when "1-0", 30 when others;
    z <= v;
  end process;
  process (all) begin
    case? sel is
      when '1' => w <= '1';
      when '0' => w <= '0';
      when others => w <= 'X';
    end case?;
  end process;
  process begin
    for i in 0 to 7 loop
      op <= (2 => bit_to_sl(i >= 4), 1 => bit_to_sl((i / 2) mod 2 = 1), 0 => bit_to_sl(i mod 2 = 1));
      wait for 1 ns;
      report to_string(op) & " y=" & integer'image(y) & " z=" & integer'image(z);
    end loop;
    op <= "H0L"; sel <= 'H'; wait for 1 ns;
    report to_string(op) & " y=" & integer'image(y) & " z=" & integer'image(z) & " w=" & std_logic'image(w);
    op <= "X01"; sel <= 'U'; wait for 1 ns;
    report to_string(op) & " y=" & integer'image(y) & " z=" & integer'image(z) & " w=" & std_logic'image(w);
    wait;
  end process;
end;
