-- An element of a composite signal as the actual of an out port names part of that signal: it is not an
-- expression, so it is no error of the design.
entity inverter is
  port (a : in bit; y : out bit);
end entity;

architecture rtl of inverter is
begin
  y <= not a;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal chain : bit_vector(0 to 2);
begin
  g : for i in 0 to 1 generate
    u : entity work.inverter port map (a => chain(i), y => chain(i + 1));
  end generate;
end architecture;
