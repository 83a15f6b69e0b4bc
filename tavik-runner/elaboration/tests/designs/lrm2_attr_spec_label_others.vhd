entity tb is
end entity tb;

architecture sim of tb is
  attribute stage : natural;
  attribute stage of fetch : label is 1;
  attribute stage of others : label is 9;
  signal n : natural := 0;
begin
  fetch : process
  begin
    n <= 1;
    wait;
  end process fetch;

  decode : process (n)
  begin
    if n = 1 then
      report "fetch " & integer'image(fetch'stage) & " decode " & integer'image(decode'stage) & " blk "
        & integer'image(blk'stage);
    end if;
  end process decode;

  blk : block
    attribute stage of inner : label is 4;
  begin
    inner : process
    begin
      wait for 1 ns;
      report "inner " & integer'image(inner'stage);
      wait;
    end process inner;
  end block blk;
end architecture sim;
