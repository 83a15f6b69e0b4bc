-- Ports and signals of a generic type whose actual's bounds read a generic of the enclosing instance,
-- computed by a function, have the bounds that instance elaborated.
entity reg is
  generic (type t; function image(x : t) return string);
  port (clk : in bit; d : in t; q : out t);
end entity;
architecture a of reg is
  signal r : t;
begin
  r <= d when clk'event and clk = '1';
  q <= r;
  process (r)
  begin
    report "reg: " & image(r);
  end process;
end architecture;

entity mid is
  generic (w : natural);
end entity;
architecture a of mid is
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & " (" & integer'image(x'left) & " downto " & integer'image(x'right) & ")";
  end function;
  signal clk : bit;
  signal d, q : bit_vector(w - 1 downto 0);
begin
  u : entity work.reg generic map (t => bit_vector(w - 1 downto 0), image => img) port map (clk, d, q);
  process
  begin
    d <= (others => '1');
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "mid q = " & to_string(q);
    wait;
  end process;
end architecture;

entity tb is
end entity tb;
architecture sim of tb is
  function f(x : natural) return natural is begin return x; end function;
begin
  m3 : entity work.mid generic map (w => f(3));
  m5 : entity work.mid generic map (w => 5);
end architecture sim;
