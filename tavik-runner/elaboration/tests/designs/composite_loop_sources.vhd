-- A loop parameter is no static index: the process that assigns v(i) in a loop drives every element of v,
-- so the element that another process drives has two sources.
entity tb is
end entity;

architecture sim of tb is
  signal v : bit_vector(0 to 3);
begin
  clear : process
  begin
    for i in v'range loop
      v(i) <= '0';
    end loop;
    wait;
  end process;

  set : process
  begin
    v(3) <= '1';
    wait;
  end process;
end architecture;
