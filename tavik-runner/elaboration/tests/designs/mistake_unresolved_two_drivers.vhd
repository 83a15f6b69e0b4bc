-- Two processes drive a signal of an unresolved type: elaboration refuses it.
entity tb is
end entity;

architecture sim of tb is
  signal flag : bit;
begin
  set_p : process
  begin
    flag <= '1';
    wait;
  end process;

  clear_p : process
  begin
    flag <= '0';
    wait;
  end process;
end architecture;
