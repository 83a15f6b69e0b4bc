-- A for generate of more instances than a byte counts, over a range of universal bounds: each instance
-- reads its own parameter and drives one element of an unresolved vector through an out port.
entity stage is
  generic (index : natural);
  port (d : in bit; q : out bit);
end entity;
architecture rtl of stage is
begin
  q <= not d;
  process
  begin
    if index mod 100 = 99 then
      report "stage " & integer'image(index);
    end if;
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  constant N : natural := 300;
  signal chain : bit_vector(0 to N);
begin
  g : for i in 0 to N - 1 generate
    u : entity work.stage generic map (index => i) port map (d => chain(i), q => chain(i + 1));
  end generate;
  process
  begin
    chain(0) <= '1';
    wait for 1 ns;
    report "last " & bit'image(chain(N)) & ", at 257 " & bit'image(chain(257));
    wait;
  end process;
end architecture;
