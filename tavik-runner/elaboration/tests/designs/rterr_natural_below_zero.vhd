entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable credits : natural := 3;
  begin
    loop
      report "credits " & integer'image(credits);
      credits := credits - 1;
    end loop;
  end process;
end architecture sim;
