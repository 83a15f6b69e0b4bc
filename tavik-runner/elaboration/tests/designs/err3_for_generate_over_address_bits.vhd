-- The valid form of err3_for_generate_over_address_space: the generate runs over the address bits.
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
  cells : for i in 0 to addr_width - 1 generate
    cell : entity work.bit_cell port map (d => addr(i), q => latched(i));
  end generate cells;

  process
  begin
    addr <= (others => '0');
    addr(0) <= '1';
    addr(addr_width - 1) <= '1';
    wait for 1 ns;
    report "latched bits: " & integer'image(latched'length) & ", top " & bit'image(latched(addr_width - 1)) &
           ", bottom " & bit'image(latched(0)) & ", next " & bit'image(latched(1));
    wait;
  end process;
end architecture sim;
