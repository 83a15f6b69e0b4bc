-- External names reach the generics and ports of the top design entity, as they reach an instance's.
entity probe is
  generic (DEPTH : positive := 3);
end entity;

architecture a of probe is
  constant TOTAL : positive := DEPTH * 2;
begin
  process
    constant width : natural := << constant .tb.WIDTH : natural >>;
    alias enable is << signal .tb.en : bit >>;
    alias status is << signal .tb.done : bit_vector >>;
  begin
    report "probe sees WIDTH=" & integer'image(width) & " en=" & bit'image(enable) &
           " done'length=" & integer'image(status'length) & " total=" & integer'image(TOTAL);
    wait for 2 ns;
    report "probe sees done=" & to_string(status);
    wait;
  end process;
end architecture;

entity tb is
  generic (WIDTH : natural := 4);
  port (en : in bit := '1'; done : out bit_vector(WIDTH - 1 downto 0) := (others => '0'));
end entity;

architecture sim of tb is
begin
  u : entity work.probe generic map (DEPTH => WIDTH / 2);
  process
    constant total : positive := << constant u.TOTAL : positive >>;
  begin
    report "total=" & integer'image(total);
    wait for 1 ns;
    done <= (others => en);
    wait;
  end process;
end architecture;
