library soclib;
context soclib.soc_context;
use soclib.app_image.all;

entity soc_top is
  generic (
    CLOCK_FREQUENCY : natural;
    IMEM_EN         : boolean := true;
    IMEM_SIZE       : natural := 64;
    GPIO_NUM        : natural range 0 to 32 := 8;
    TIMER_EN        : boolean := false);
  port (
    clk_i  : in std_ulogic;
    rstn_i : in std_ulogic;
    gpio_o : out std_ulogic_vector(31 downto 0);
    done_o : out std_ulogic);
end entity;

architecture soc_top_rtl of soc_top is
  constant imem_words_c      : natural := IMEM_SIZE / 4;
  constant imem_size_index_c : natural := index_size_f(imem_words_c);
  constant imem_app_size_c   : natural := app_init_image'length;

  type imem_byte_t is array (0 to 3) of mem8_t(0 to imem_words_c - 1);

  function split_image return imem_byte_t is
    variable r : imem_byte_t;
  begin
    for b in 0 to 3 loop
      r(b) := mem8_bsplit_init_f(app_init_image, imem_words_c, b);
    end loop;
    return r;
  end function;

  signal imem : imem_byte_t := split_image;
  signal addr : unsigned(imem_size_index_c - 1 downto 0) := (others => '0');
  signal rdata : std_ulogic_vector(31 downto 0);
  signal checksum : std_ulogic_vector(31 downto 0) := (others => '0');
  signal timer : unsigned(15 downto 0);
  signal done : std_ulogic := '0';
begin
  assert false report "soc_top: hardware version " & print_hex_f(HW_VERSION) & ", " &
    integer'image(CLOCK_FREQUENCY) & " Hz, imem " & integer'image(IMEM_SIZE) & " bytes" severity note;
  assert is_power_of_two_f(IMEM_SIZE) report "soc_top: IMEM_SIZE must be a power of two" severity error;
  assert imem_app_size_c <= imem_words_c report "soc_top: image does not fit" severity failure;

  g_imem : if IMEM_EN generate
    g_lane : for b in 0 to 3 generate
      rdata(b * 8 + 7 downto b * 8) <= imem(b)(to_integer(addr));
    end generate;
  else generate
    rdata <= (others => '0');
  end generate;

  process (clk_i, rstn_i)
  begin
    if rstn_i = '0' then
      addr <= (others => '0');
      checksum <= (others => '0');
      done <= '0';
    elsif rising_edge(clk_i) then
      if done = '0' then
        checksum <= std_ulogic_vector(rotate_left(unsigned(checksum), 1)) xor bswap32_f(rdata);
        if to_integer(addr) = imem_app_size_c - 1 then
          done <= '1';
        end if;
        addr <= addr + 1;
      end if;
    end if;
  end process;

  g_timer : if TIMER_EN generate
    process (clk_i, rstn_i)
    begin
      if rstn_i = '0' then
        timer <= (others => '0');
      elsif rising_edge(clk_i) then
        timer <= timer + 1;
      end if;
    end process;
  end generate;
  g_no_timer : if not TIMER_EN generate
    timer <= (others => '0');
  end generate;

  gpio_o(GPIO_NUM - 1 downto 0) <= checksum(GPIO_NUM - 1 downto 0) xor std_ulogic_vector(timer(GPIO_NUM - 1 downto 0));
  gpio_o(31 downto GPIO_NUM) <= replicate_f(xor_reduce_f(checksum), 32 - GPIO_NUM);
  done_o <= done;
end architecture;
