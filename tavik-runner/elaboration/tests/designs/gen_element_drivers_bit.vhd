-- A process per element of a bit vector from a for generate, some with a delay, read back in order.
entity tb is
end entity;
architecture sim of tb is
  constant N : natural := 40;
  signal v : bit_vector(0 to N - 1);
  signal d : bit_vector(N - 1 downto 0);
begin
  g : for i in 0 to N - 1 generate
    v(i) <= '1' when i mod 3 = 0 else '0';
    late : if i mod 5 = 0 generate
      d(i) <= '1' after (i + 1) * 1 ns;
    end generate;
    early : if i mod 5 /= 0 generate
      p : process
      begin
        d(i) <= '1';
        wait for 2 ns;
        d(i) <= '0';
        wait;
      end process;
    end generate;
  end generate;
  process
  begin
    wait for 0 ns;
    report "v " & to_string(v);
    report "d " & to_string(d);
    wait for 3 ns;
    report "d " & to_string(d);
    wait for 40 ns;
    report "d " & to_string(d);
    wait;
  end process;
end architecture;
