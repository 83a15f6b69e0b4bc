entity tb is
end entity tb;

architecture sim of tb is
  signal v : bit_vector(3 downto 0) := "0000";
  signal r_count, e_count : natural := 0;
begin
  process
  begin
    v <= "0000";
    wait for 1 ns;
    v(2) <= '0';
    wait for 1 ns;
    v <= "0100";
    wait for 1 ns;
    v(0) <= '1' after 0 ns;
    wait for 1 ns;
    wait;
  end process;
  process (v'transaction)
  begin
    r_count <= r_count + 1;
    report "transaction at " & time'image(now) & " event " & boolean'image(v'event) & " active "
      & boolean'image(v'active);
  end process;
  process (v)
  begin
    e_count <= e_count + 1;
  end process;
  process
  begin
    wait for 10 ns;
    report "transactions " & integer'image(r_count) & " events " & integer'image(e_count)
      & " last_active " & time'image(v'last_active) & " last_event " & time'image(v'last_event);
    wait;
  end process;
end architecture sim;
