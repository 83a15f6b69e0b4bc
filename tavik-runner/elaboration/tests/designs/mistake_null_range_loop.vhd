-- A loop over `7 to 0` is valid and runs no times; `7 downto 0` runs eight.
entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable count : natural := 0;
  begin
    -- `0 to 7` written as `7 to 0` is a null range: the loop body never runs.
    for i in 7 to 0 loop
      count := count + 1;
    end loop;
    report "ascending null range ran " & natural'image(count) & " times";
    for i in 7 downto 0 loop
      count := count + 1;
    end loop;
    report "descending range ran " & natural'image(count) & " times";
    wait;
  end process;
end architecture;
