-- A constrained signal formal whose actual has another length.
entity tb is
end entity;

architecture sim of tb is
  signal data : bit_vector(7 downto 0) := (others => '0');

  procedure clear(signal d : out bit_vector(3 downto 0)) is
  begin
    d <= (others => '0');
  end procedure;
begin
  process
  begin
    report "before";
    clear(data(7 downto 2));
    report "after";
    wait;
  end process;
end architecture;
