entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable acc : integer := 1;
  begin
    for k in 1 to 40 loop
      acc := acc * 3;
      report "3**" & integer'image(k) & " = " & integer'image(acc);
    end loop;
    wait;
  end process;
end architecture sim;
