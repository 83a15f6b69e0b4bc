-- Constants of architectures and generate bodies that read signals take the values those have at
-- elaboration: an in port its actual's when it is associated with a signal as it is, else its default.
entity scaler is
  port (n : in integer := 4; flags : in bit_vector(0 to 2));
end entity;

architecture rtl of scaler is
  constant scaled : integer := n * 3;
  constant first_flags : bit_vector(0 to 2) := flags;
begin
  process
  begin
    report "scaled=" & integer'image(scaled) & " flags=" & to_string(first_flags);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal i : integer := 7;
  signal f : bit_vector(0 to 2) := "101";
begin
  by_signal : entity work.scaler port map (n => i, flags => f);
  by_expression : entity work.scaler port map (n => i + 1, flags => not f);
  g : for k in 1 to 2 generate
    constant offset : integer := i + k;
  begin
    process
    begin
      report "offset=" & integer'image(offset);
      wait;
    end process;
  end generate;
end architecture;
