use std.env.all;

entity tb is
end entity;

architecture sim of tb is
  signal count : natural := 0;
begin
  count <= count + 1 after 10 ns when count < 100;
  process (count)
  begin
    if count = 7 then
      report "count is 7, finishing with status 2" severity error;
      finish(2);
    end if;
  end process;
end architecture;
