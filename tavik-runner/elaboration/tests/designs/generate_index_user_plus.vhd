-- A generate index and generic actuals over a "+" on integers that the architecture declares, which hides the
-- predefined one: every instance sees the user's operator, while "*" and "mod" stay the predefined ones.
entity leaf is
  generic (K : integer; M : integer);
  port (k_out, m_out : out integer);
end entity;

architecture a of leaf is
begin
  k_out <= K;
  m_out <= M;
end architecture;

entity tb is
end entity;

architecture a of tb is
  function "+"(a, b : integer) return integer is
  begin
    return a - b;
  end function;
  constant W : integer := 10;
  type values is array (0 to 5) of integer;
  signal ks, ms : values;
begin
  g : for i in 0 to 2 generate
    u : entity work.leaf
      generic map (K => i + W, M => (i * W) mod 7)
      port map (k_out => ks(i), m_out => ms(i));
    v : entity work.leaf
      generic map (K => i * W + 1, M => -(i + 2))
      port map (k_out => ks(5 - i), m_out => ms(5 - i));
  end generate;

  process
  begin
    wait for 1 ns;
    for n in values'range loop
      report integer'image(n) & ": " & integer'image(ks(n)) & " " & integer'image(ms(n));
    end loop;
    wait;
  end process;
end architecture;
