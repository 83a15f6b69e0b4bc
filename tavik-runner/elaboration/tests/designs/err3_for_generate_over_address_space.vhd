-- A for generate meant to run over the bits of an address runs over the addresses instead
-- (`2**addr_width - 1` for `addr_width - 1`): elaboration stops at the generate with the instance limit
-- rather than trying to build a thousand million blocks.
entity bit_cell is
  port (d : in bit; q : out bit);
end entity bit_cell;

architecture wire of bit_cell is
begin
  q <= d;
end architecture wire;

entity tb is
  generic (addr_width : positive := 30);
end entity tb;

architecture sim of tb is
  signal addr, latched : bit_vector(addr_width - 1 downto 0);
begin
  cells : for i in 0 to 2**addr_width - 1 generate
    cell : entity work.bit_cell port map (d => addr(i), q => latched(i));
  end generate cells;

  process
  begin
    report "never reached";
    wait;
  end process;
end architecture sim;
